/*
 * Takes the boot textures from the asset manager into static fields and renders the darkened popup
 * background from one of them. init() needs the assets loaded; it collects the textures first,
 * then draws, and returns the names it could not find. reset() also drops SPLASH, which init()
 * does not set.
 */
#include "utils/StoredTextures.h"

#include <memory>
#include <string>

#include "platform/assets/AssetManager.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/RenderTexture.h"

namespace okey {

using platform::display::Color;
using platform::display::Image;
using platform::display::Quad;
using platform::display::RenderTexture;
using platform::display::TexturePtr;

std::vector<std::string> StoredTextures::init(platform::assets::AssetManager& assets, platform::display::Rect screen) {
    std::vector<std::string> missing;
    auto take = [&](const char* name, bool remove) {
        TexturePtr t = assets.getTexture(name);
        if (!t) missing.emplace_back(name);
        // Once the name is gone from the manager, a second init() without reloading the assets
        // would overwrite these fields with null.
        if (remove) assets.removeTexture(name);
        return t;
    };
    TILE_BG = take("tile_bg", true);
    TILE_BG_WITH_BEVEL = take("tile_bg_with_bevel", true);
    TILE_BEVEL_BG = take("tile_bevel", true);
    TILE_FAKE_OKEY = take("fake_okey", true);
    // The two frame lists stay registered in the manager, unlike the single textures.
    TIMER = assets.getTextures("timer");
    LOADER = assets.getTextures("appleloader");
    if (TIMER.empty()) missing.emplace_back("timer");
    if (LOADER.empty()) missing.emplace_back("appleloader");
    BACKGROUND = take("kestrova_bg_hd", true);

    // A zero or negative side becomes 1, so the render texture has a positive size.
    const float w = screen.width > 0 ? screen.width : 1;
    const float h = screen.height > 0 ? screen.height : 1;
    RenderTexture target(w, h, -1, "popup_bg");
    target.drawBundled([&](RenderTexture& rt) {
        if (BACKGROUND) {
            Image bg(BACKGROUND);
            bg.setWidth(w);
            bg.setHeight(h);
            rt.draw(bg);
        }
        // Black at half alpha halves the colours below it: a channel of 200 ends near 100.
        Quad shade(w, h, Color::rgb(0x000000));
        shade.alpha = 0.5f;
        rt.draw(shade);
    });
    POPUP_BG = target.texture();
    return missing;
}

void StoredTextures::reset() {
    TILE_BG.reset();
    TILE_BG_WITH_BEVEL.reset();
    TILE_BEVEL_BG.reset();
    TILE_FAKE_OKEY.reset();
    TIMER.clear();
    LOADER.clear();
    BACKGROUND.reset();
    POPUP_BG.reset();
    SPLASH.reset();
}

}  // namespace okey
