#pragma once
// TODO(moved): the version check keeps what the authorisation reply said: models/VersionTracker.h.
#include "models/VersionTracker.h"
