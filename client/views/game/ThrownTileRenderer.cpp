/*
 * Turns a list cell's id into a scaled, untouchable tile, made anew at each commit of the cell's
 * data.
 */
#include "views/game/ThrownTileRenderer.h"

#include "constants/AppConstants.h"
#include "game/TileValue.h"
#include "utils/ScreenUtils.h"

namespace okey {

ThrownTileRenderer::ThrownTileRenderer() {
    name = "thrownTileRenderer";
    setSize(du(72) * SCALE, du(90) * SCALE);
}

void ThrownTileRenderer::commitData() {
    // The old tile goes first, so a null or out-of-range id leaves the cell empty.
    if (tile_) {
        removeChild(*tile_);
        tile_.reset();
    }
    const int* id = data();
    if (!id || !TileValue::isTileId(*id)) return;
    tile_ = std::make_shared<Tile>(*id);
    tile_->name = "thrownTile";
    tile_->setScale(SCALE);
    tile_->touchable = false;
    addChild(tile_);
}

}  // namespace okey
