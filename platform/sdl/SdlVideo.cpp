#include "platform/sdl/SdlVideo.h"

#include <SDL.h>

#include <string>

#include "platform/core/Log.h"

namespace platform::sdl {

SdlVideo::SdlVideo(bool headless) {
    if (headless && !SDL_WasInit(SDL_INIT_VIDEO)) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        // The software renderer draws into the window surface itself; without this SDL would
        // first try a GPU driver for that surface.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        // No sound card is expected where there is no screen.
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    }
    ok_ = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (!ok_) core::logError(std::string("video: cannot start SDL video: ") + SDL_GetError());
}

// Video stays up for the rest of the process once started: its drivers load and unload system
// libraries, and starting it again for every screen costs more than keeping it.
}  // namespace platform::sdl
