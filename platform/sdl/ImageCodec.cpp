#include "platform/sdl/ImageCodec.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <memory>
#include <mutex>
#include <vector>

namespace platform::assets {
namespace {

struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceFree>;

void setError(std::string* error, std::string text) {
    if (error) *error = std::move(text);
}

std::optional<display::Bitmap> fromSurface(SDL_Surface* loaded, std::string* error) {
    SurfacePtr src(loaded);
    if (!src) {
        setError(error, IMG_GetError());
        return std::nullopt;
    }
    // RGBA32 is R,G,B,A byte order in memory on little- and big-endian alike. Pictures with
    // alpha usually come in that order already and are copied once, not converted first.
    SurfacePtr converted;
    SDL_Surface* rgba = src.get();
    if (src->format->format != SDL_PIXELFORMAT_RGBA32) {
        converted.reset(SDL_ConvertSurfaceFormat(src.get(), SDL_PIXELFORMAT_RGBA32, 0));
        rgba = converted.get();
    }
    if (!rgba) {
        setError(error, SDL_GetError());
        return std::nullopt;
    }
    // Copied row by row into storage that is not zeroed first (a picture's worth of writes saved).
    display::Bitmap out;
    out.width = rgba->w;
    out.height = rgba->h;
    const std::size_t row = static_cast<std::size_t>(rgba->w) * 4;
    out.rgba.reserve(row * static_cast<std::size_t>(rgba->h));
    SDL_LockSurface(rgba);
    const auto* pixels = static_cast<const std::uint8_t*>(rgba->pixels);
    for (int y = 0; y < rgba->h; ++y) {
        const auto* from = pixels + static_cast<std::size_t>(y) * rgba->pitch;
        out.rgba.insert(out.rgba.end(), from, from + row);
    }
    SDL_UnlockSurface(rgba);
    return out;
}

// libpng skips a chunk whose length runs past the end byte by byte (about a second for a bogus
// length near 2 GB), so a PNG's chunk layout is checked against its size before decoding.
bool pngChunksFit(std::span<const std::uint8_t> b) {
    static constexpr std::uint8_t sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (b.size() < 8 || std::memcmp(b.data(), sig, 8) != 0) return true;  // not a PNG: not ours to judge
    std::size_t at = 8;
    while (at + 12 <= b.size()) {
        const std::size_t len =
            (std::size_t(b[at]) << 24) | (std::size_t(b[at + 1]) << 16) | (std::size_t(b[at + 2]) << 8) | b[at + 3];
        if (len > b.size() - at - 12) return false;
        if (std::memcmp(b.data() + at + 4, "IEND", 4) == 0) return true;
        at += 12 + len;
    }
    return false;
}

std::optional<std::vector<std::uint8_t>> readAll(const std::string& path) {
    SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
    if (!rw) return std::nullopt;
    std::vector<std::uint8_t> out;
    const Sint64 size = SDL_RWsize(rw);
    if (size > 0) {
        out.resize(static_cast<std::size_t>(size));
        out.resize(SDL_RWread(rw, out.data(), 1, out.size()));
    }
    SDL_RWclose(rw);
    return out;
}

}  // namespace

}  // namespace platform::assets

namespace platform::sdl {

// SDL keeps one shared description per pixel format, made by the first surface that needs it and
// freed with the last. Made once here, on the thread that makes the decoder, the ones decoding
// uses stay for the run, so workers only ever share them and never make or free them.
SdlImageDecoder::SdlImageDecoder() {
    static std::once_flag once;
    std::call_once(once, [] {
        IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
        for (Uint32 f : {SDL_PIXELFORMAT_RGBA32, SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_BGRA32,
                         SDL_PIXELFORMAT_RGB24, SDL_PIXELFORMAT_BGR24, SDL_PIXELFORMAT_RGB888, SDL_PIXELFORMAT_BGR888})
            SDL_AllocFormat(f);
    });
}

std::optional<display::Bitmap> SdlImageDecoder::decode(std::span<const std::uint8_t> bytes, std::string* error) const {
    return assets::decodeImage(bytes, error);
}

}  // namespace platform::sdl

namespace platform::assets {

std::optional<display::Bitmap> decodeImageFile(const std::string& path, std::string* error) {
    const auto bytes = readAll(path);
    if (!bytes) {
        setError(error, SDL_GetError());
        return std::nullopt;
    }
    return decodeImage(*bytes, error);
}

std::optional<display::Bitmap> decodeImage(std::span<const std::uint8_t> bytes, std::string* error) {
    if (bytes.empty()) {
        setError(error, "no data");
        return std::nullopt;
    }
    if (!pngChunksFit(bytes)) {
        setError(error, "truncated or corrupt PNG");
        return std::nullopt;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) {
        setError(error, SDL_GetError());
        return std::nullopt;
    }
    return fromSurface(IMG_Load_RW(rw, 1), error);
}

bool savePng(const display::Bitmap& bitmap, const std::string& path, std::string* error) {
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
