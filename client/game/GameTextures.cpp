/*
 * Picks a texture by name: first a stored or loaded one, then a blank bitmap, so a null from the
 * first source is replaced rather than returned.
 */
#include "game/GameTextures.h"

#include <string>

#include "app/Root.h"
#include "constants/AppConstants.h"
#include "platform/assets/AssetManager.h"
#include "utils/StoredTextures.h"

namespace okey {
namespace {

platform::display::TexturePtr blank(std::string_view name) {
    int w = 72, h = 90;
    if (name == GameTextures::ISTAKA) w = 916, h = 190;
    else if (name == GameTextures::TILE_FAKE_OKEY) w = 40, h = 56;
    // A scale factor of 2 or more halves the blank with integer division: 72 by 90 becomes 36 by
    // 45, the rack 458 by 95.
    const int s = AppConstants::SCALE_FACTOR >= 2 ? 2 : 1;
    return platform::display::Texture::fromBitmap(platform::display::Bitmap(w / s, h / s), 1.f, std::string(name));
}

// The three tile names never reach the asset manager, even while their stored textures are null.
platform::display::TexturePtr stored(std::string_view name) {
    if (name == GameTextures::TILE_BG_WITH_BEVEL) return StoredTextures::TILE_BG_WITH_BEVEL;
    if (name == GameTextures::TILE_BG) return StoredTextures::TILE_BG;
    if (name == GameTextures::TILE_FAKE_OKEY) return StoredTextures::TILE_FAKE_OKEY;
    if (Root::assets) return Root::assets->getTexture(std::string(name));
    return nullptr;
}

}  // namespace

platform::display::TexturePtr GameTextures::get(std::string_view name) {
    if (auto t = stored(name)) return t;
    return blank(name);
}

}  // namespace okey
