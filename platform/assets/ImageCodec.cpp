/*
 * Decodes pictures from a path or from memory into RGBA bitmaps, and writes such bitmaps out as
 * PNG. Both decoders hand their loaded surface to fromSurface, which converts and copies it, so no
 * SDL surface outlives a call. Failures come back as nullopt or false, with the reason in the
 * optional error string.
 */
#include "platform/assets/ImageCodec.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <memory>

namespace platform::assets {
namespace {

struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceFree>;

void setError(std::string* error, std::string text) {
    if (error) *error = std::move(text);
}

// Takes ownership of `loaded`; null means the load failed, so SDL_image's pending message is
// reported.
std::optional<display::Bitmap> fromSurface(SDL_Surface* loaded, std::string* error) {
    SurfacePtr src(loaded);
    if (!src) {
        setError(error, IMG_GetError());
        return std::nullopt;
    }
    // ABGR8888 is R,G,B,A byte order in memory on little- and big-endian alike.
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(src.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) {
        setError(error, SDL_GetError());
        return std::nullopt;
    }
    display::Bitmap out(rgba->w, rgba->h);
    SDL_LockSurface(rgba.get());
    const auto* pixels = static_cast<const std::uint8_t*>(rgba->pixels);
    // Rows are copied one by one because the pitch may exceed the row's pixels: a width of 3 needs
    // 12 bytes, yet rows may start 16 apart.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(out.pixel(0, y), pixels + static_cast<std::size_t>(y) * rgba->pitch, static_cast<std::size_t>(rgba->w) * 4);
    SDL_UnlockSurface(rgba.get());
    return out;
}

}  // namespace

std::optional<display::Bitmap> decodeImageFile(const std::string& path, std::string* error) {
    return fromSurface(IMG_Load(path.c_str()), error);
}

std::optional<display::Bitmap> decodeImage(std::span<const std::uint8_t> bytes, std::string* error) {
    if (bytes.empty()) {
        setError(error, "no data");
        return std::nullopt;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) {
        setError(error, SDL_GetError());
        return std::nullopt;
    }
    // The 1 makes SDL_image close `rw`, on failure too.
    return fromSurface(IMG_Load_RW(rw, 1), error);
}

bool savePng(const display::Bitmap& bitmap, const std::string& path, std::string* error) {
    // Saving reads width * height * 4 bytes, so a 2 by 3 picture needs at least 24; a shorter
    // buffer would be read past its end.
    if (bitmap.empty() || bitmap.rgba.size() < static_cast<std::size_t>(bitmap.width) * bitmap.height * 4) {
        setError(error, "empty picture");
        return false;
    }
    // SDL does not write through this pointer when saving.
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(bitmap.rgba.data()), bitmap.width,
                                                          bitmap.height, 32, bitmap.width * 4, SDL_PIXELFORMAT_RGBA32));
    if (!surface) {
        setError(error, SDL_GetError());
        return false;
    }
    if (IMG_SavePNG(surface.get(), path.c_str()) != 0) {
        setError(error, IMG_GetError());
        return false;
    }
    return true;
}

}  // namespace platform::assets
