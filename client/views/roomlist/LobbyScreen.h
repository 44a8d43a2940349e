#pragma once
// TODO(moved): the lobby's refresh lives in ui/components/RefreshTimer.h; this path goes with its last includer.
#include "ui/components/RefreshTimer.h"
