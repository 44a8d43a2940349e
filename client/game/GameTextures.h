#pragma once
// Where the game's display nodes take their pictures. The app points `lookup` at its stored
// textures at start-up; without it (or for a missing name) a blank picture of the design size
// stands in, so geometry and tests work before any asset is loaded.
#include <functional>
#include <string_view>

#include "platform/display/Texture.h"

namespace okey {

class GameTextures {
public:
    static constexpr std::string_view TILE_BG_WITH_BEVEL = "tile_bg_with_bevel";
    static constexpr std::string_view TILE_BG = "tile_bg";
    static constexpr std::string_view TILE_FAKE_OKEY = "fake_okey";
    static constexpr std::string_view ISTAKA = "istaka";

    static inline std::function<platform::display::TexturePtr(std::string_view)> lookup;
    static inline float scaleFactor = 1;

    static platform::display::TexturePtr get(std::string_view name);
};

}  // namespace okey
