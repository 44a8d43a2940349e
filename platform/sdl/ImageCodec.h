#pragma once
// PNG/JPEG in and PNG out, through SDL_image (works without a video subsystem).
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "platform/assets/ImageDecoder.h"
#include "platform/display/Texture.h"

namespace platform::sdl {

// The asset manager's decoder on the desktop. Safe to use from several threads: SDL_image's
// loaders are readied once on construction, so the workers only decode.
class SdlImageDecoder final : public assets::ImageDecoder {
public:
    SdlImageDecoder();
    std::optional<display::Bitmap> decode(std::span<const std::uint8_t> bytes,
                                          std::string* error = nullptr) const override;
};

}  // namespace platform::sdl

namespace platform::assets {

// nullopt when the file is missing or not a picture; the reason is in `error` when given.
std::optional<display::Bitmap> decodeImageFile(const std::string& path, std::string* error = nullptr);
std::optional<display::Bitmap> decodeImage(std::span<const std::uint8_t> bytes, std::string* error = nullptr);

// Writes straight-alpha RGBA pixels as PNG; false (with `error`) when it cannot.
bool savePng(const display::Bitmap& bitmap, const std::string& path, std::string* error = nullptr);

}  // namespace platform::assets
