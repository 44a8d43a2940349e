#pragma once
// Turns the bytes of a PNG or JPEG file into RGBA pixels. The asset manager is handed one and
// calls it from its worker threads, so an implementation must be safe to call from several
// threads at once; the SDL one lives in platform/sdl so this library needs no SDL.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>

#include "platform/display/Texture.h"

namespace platform::assets {

class ImageDecoder {
public:
    virtual ~ImageDecoder() = default;
    // nullopt when the bytes are no picture; the reason is in `error` when given.
    virtual std::optional<display::Bitmap> decode(std::span<const std::uint8_t> bytes,
                                                  std::string* error = nullptr) const = 0;
    // The file read whole and decoded; nullopt (with the reason) when it is missing or no picture.
    std::optional<display::Bitmap> decodeFile(const std::filesystem::path& path, std::string* error = nullptr) const;
};

}  // namespace platform::assets
