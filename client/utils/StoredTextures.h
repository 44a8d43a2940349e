#pragma once
// Textures taken from the asset manager once loading is done and shared by the screens; the
// single boot textures live only here afterwards.
#include <vector>

#include "platform/display/Geometry.h"
#include "platform/display/Texture.h"

namespace platform::assets {
class AssetManager;
}

namespace okey {

class StoredTextures {
public:
    StoredTextures() = delete;

    inline static platform::display::TexturePtr TILE_BG;
    inline static platform::display::TexturePtr TILE_BG_WITH_BEVEL;
    inline static platform::display::TexturePtr TILE_BEVEL_BG;
    inline static platform::display::TexturePtr TILE_FAKE_OKEY;
    inline static std::vector<platform::display::TexturePtr> TIMER;
    inline static std::vector<platform::display::TexturePtr> LOADER;
    inline static platform::display::TexturePtr BACKGROUND;
    // The darkened background, rendered once at start.
    inline static platform::display::TexturePtr POPUP_BG;
    inline static platform::display::TexturePtr SPLASH;

    // screen: the visible screen in stage units. Returns the names of boot textures missing from
    // the assets (empty when all are there).
    static std::vector<std::string> init(platform::assets::AssetManager& assets, platform::display::Rect screen);

    static void reset();  // for tests
};

}  // namespace okey
