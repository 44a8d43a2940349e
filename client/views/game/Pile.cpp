/*
 * Uses the display children as the discard stack itself, so the last child is the top tile and no
 * second list must be kept in step. Throwing and restoring both put the top tile at reduced size
 * and offset. Popping undoes the size for the tile's next place.
 */
#include "views/game/Pile.h"

#include "constants/PlayerState.h"
#include "game/GameVars.h"
#include "constants/IstakaConstants.h"
#include "utils/ScreenUtils.h"
#include "game/TileValue.h"

namespace okey {

platform::display::Point Pile::topOffset() {
    // A full-size tile fills the place at the origin; the smaller top tile sits in its middle.
    return {du(IstakaConstants::DESIGN_TILE_WIDTH * (1 - TOP_SCALE) / 2),
            du(IstakaConstants::DESIGN_TILE_HEIGHT * (1 - TOP_SCALE) / 2)};
}

platform::display::Point Pile::topPlace() const {
    const auto o = topOffset();
    return {x + o.x, y + o.y};
}

void Pile::clear() { removeChildren(); }

TilePtr Pile::getTopmost() const {
    if (numChildren() == 0) return nullptr;
    return std::dynamic_pointer_cast<Tile>(childPtrAt(numChildren() - 1));
}

void Pile::tileThrown(const TilePtr& tile) {
    if (!tile) {
        logger.error("Error at tile thrown. no tile");
        return;
    }
    // Counted before the new tile is added: with three children, child 2 stays visible but stops
    // answering touch, and child 1 is hidden.
    if (const int n = numChildren(); n > 0) {
        childAt(n - 1)->touchable = false;
        if (n >= 2) childAt(n - 2)->visible = false;
    }
    tile->setScale(TOP_SCALE);
    const auto o = topOffset();
    tile->setPosition(o.x, o.y);
    tile->visible = true;
    addChild(tile);
}

void Pile::restorePile(std::span<const int> tileIds) {
    removeChildren();
    // Filtering comes first so that the last valid id becomes the top: 5, 200, 7, -1 gives tile 5
    // with 7 on top.
    std::vector<int> ids;
    for (int id : tileIds)
        if (TileValue::isTileId(id)) ids.push_back(id);
    for (std::size_t i = 0; i < ids.size(); ++i) {
        auto tile = std::make_shared<Tile>(ids[i]);
        const bool top = i + 1 == ids.size();
        tile->setScale(top ? TOP_SCALE : 1.f);
        if (top) tile->setPosition(topOffset().x, topOffset().y);
        tile->touchable = top && pos_ == 0 && GameVars::playerState == PlayerState::CAN_TAKE;
        addChild(tile);
    }
}

TilePtr Pile::popTile() {
    auto top = getTopmost();
    if (!top) return nullptr;
    removeChild(*top);
    // Only the scale is reset; position and touch stay for the caller to set.
    top->setScale(1);
    return top;
}

void Pile::removeTile(const TilePtr& tile) {
    if (!tile || tile->parent() != this) {
        logger.warn("Pile doesn't have this tile.");
        return;
    }
    removeChild(*tile);
}

}  // namespace okey
