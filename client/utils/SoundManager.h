#pragma once
// TODO(moved): the sound player reads the app's state, so it lives beside it in models/SoundManager.h.
#include "models/SoundManager.h"
