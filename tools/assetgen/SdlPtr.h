#pragma once
// Owning pointer for SDL surfaces.
#include <memory>

#include <SDL.h>

namespace assetgen {

struct SurfaceCloser {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceCloser>;

}  // namespace assetgen
