#pragma once
// The picture codec moved to the SDL back end; this name stays for the code that includes it.
#include "platform/sdl/ImageCodec.h"
