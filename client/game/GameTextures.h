#pragma once
// Where the game's display nodes take their pictures: the tile faces from the stored textures,
// the rack from the asset manager. Before the assets are loaded (and in tests) a blank picture
// of the tile or rack size stands in, so geometry works all the same.
#include <string_view>

#include "platform/display/Texture.h"

namespace okey {

class GameTextures {
public:
    static constexpr std::string_view TILE_BG_WITH_BEVEL = "tile_bg_with_bevel";
    static constexpr std::string_view TILE_BG = "tile_bg";
    static constexpr std::string_view TILE_FAKE_OKEY = "fake_okey";
    static constexpr std::string_view ISTAKA = "istaka";

    static platform::display::TexturePtr get(std::string_view name);
};

}  // namespace okey
