#pragma once
// TODO(moved): the chat filters and mute set serve the chat model: models/ChatUtils.h.
#include "models/ChatUtils.h"
