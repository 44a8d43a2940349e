#include "game/GameTextures.h"

#include <string>

namespace okey {
namespace {

platform::display::TexturePtr blank(std::string_view name, float scale) {
    int w = 72, h = 90;
    if (name == GameTextures::ISTAKA) w = 916, h = 190;
    else if (name == GameTextures::TILE_FAKE_OKEY) w = 40, h = 56;
    const int s = scale >= 2 ? 2 : 1;
    return platform::display::Texture::fromBitmap(platform::display::Bitmap(w / s, h / s), 1.f, std::string(name));
}

}  // namespace

platform::display::TexturePtr GameTextures::get(std::string_view name) {
    if (lookup)
        if (auto t = lookup(name)) return t;
    return blank(name, scaleFactor);
}

}  // namespace okey
