/*
 * Gives the node its picture on first reaching the stage; the guard keeps re-adding it from
 * stacking a second.
 */
#include "game/AnimTile.h"

#include "game/GameTextures.h"

namespace okey {

AnimTile::AnimTile() {
    touchable = false;
    on(platform::display::events::AddedToStage, [this](platform::core::DispatchEvent&) {
        if (image_) return;
        image_ = std::make_shared<platform::display::Image>(GameTextures::get(GameTextures::TILE_BG));
        addChild(image_);
    });
}

}  // namespace okey
