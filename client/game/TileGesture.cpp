/*
 * Turns touch events on a tile into one drag at a time, from pick-up through movement to the drop.
 * onTouch is the gate: GameVars::selectedTile, empty between drags, decides whether an event may
 * start a drag or must belong to the running one. A pick-up moves the tile from its container into
 * the drag layer, and a drop hands it to the table view or the rack by where its centre lies. For
 * rack tiles a per-frame watch runs beside the drag; it holds a plain reference, so it has to stop
 * before the tile goes away.
 */
#include "game/TileGesture.h"

#include <memory>

#include "events/TileEvent.h"
#include "game/GameLayers.h"
#include "game/GameVars.h"
#include "game/Tile.h"
#include "platform/core/Runtime.h"
#include "platform/display/Juggler.h"
#include "platform/display/Stage.h"
#include "utils/log/RLogger.h"

namespace okey {

namespace display = platform::display;

namespace {

const RLogger logger{"Tile"};

std::int64_t now() {
    auto* runtime = platform::core::Runtime::current();
    return runtime ? runtime->getTimer() : 0;
}

display::Point screenEdge(const Tile& tile) {
    const auto* stage = tile.stage();
    return stage ? display::Point{stage->screenLeft(), stage->screenTop()} : display::Point{};
}

// Whether the centre of the tile lies inside the target; a target that does not exist is never hit.
bool lies(const Tile& tile, const display::NodePtr& target) {
    if (!target || !target->stage()) return false;
    const auto b = tile.bounds(nullptr);
    return target->bounds(nullptr).contains({b.x + b.width / 2, b.y + b.height / 2});
}

TilePtr self(Tile& tile) { return std::static_pointer_cast<Tile>(tile.ptr()); }

void raise(Tile& tile, const char* type) {
    TileEvent e(type);
    tile.dispatch(e);
}

// The rack completes a drop; the slide it made for it is over.
void completeDrop(const TilePtr& tile, bool animated) {
    if (GameLayers::istaka) GameLayers::istaka->dropTileToIstaka(tile, animated);
    GameVars::movingTileAfterSlide.reset();
}

// A refused tile goes back: a rack tile to its slot, a taken one to the first empty slot.
void returnTile(const TilePtr& tile, bool fromRack) {
    auto* game = GameLayers::game.get();
    if (fromRack) {
        if (game) game->putTileBackToPrevPosition(tile, true);
        return;
    }
    auto& rack = GameLayers::istaka;
    if (rack) {
        rack->findBestDropSlotAvailable(tile);
        rack->addChild(tile);
        tile->touchable = false;
        completeDrop(tile, false);
    }
    if (tile->waitingTake) raise(*tile, TileEvent::TAKE_ENDED);
}

void dropOnRack(const TilePtr& tile) {
    auto& rack = GameLayers::istaka;
    if (!rack) return;
    const auto edge = screenEdge(*tile);
    // Reverses the shift made in begin. With the rack at x 100, the screen edge at -20 and a tile
    // at 40 in the rack, the drag starts at 100 + 40 + 20 = 160, and dropping there gives 160 -
    // 100 - 20 = 40 again.
    tile->x = tile->x - rack->x + edge.x;
    tile->y = tile->y - rack->y + edge.y;
    if (!rack->findDropSlot(tile)) rack->findBestDropSlotAvailable(tile);
    rack->addChild(tile);
    tile->touchable = false;
    if (rack->slidedTiles()) {
        // Other tiles are sliding to make room, so the drop completes SLIDE_DELAY later; the
        // delayed call holds its own pointer, which keeps the tile alive until then. Without a
        // runtime there is no juggler to wait on and the drop completes at once.
        GameVars::movingTileAfterSlide = tile;
        if (auto* runtime = platform::core::Runtime::current())
            runtime->juggler().delayCall([tile] { completeDrop(tile, true); }, TileGesture::SLIDE_DELAY);
        else completeDrop(tile, true);
    } else {
        completeDrop(tile, false);
    }
    if (tile->waitingTake) raise(*tile, TileEvent::TAKE_ENDED);
}

}  // namespace

void TileGesture::onTouch(Tile& tile, const display::TouchEvent& event) {
    // A dragged tile taken off the display without its end would lock every later drag.
    if (auto& dragged = GameVars::selectedTile; dragged && !dragged->stage()) {
        if (watched_ == dragged.get()) stopWatch();
        dragged.reset();
    }
    if (!GameVars::selectedTile) {
        if (const auto* t = event.getTouch(&tile, display::TouchPhase::Began)) begin(tile, *t);
        return;
    }
    if (GameVars::selectedTile.get() != &tile) return;
    if (const auto* t = event.getTouch(&tile, display::TouchPhase::Moved)) move(tile, *t);
    else if (event.getTouch(&tile, display::TouchPhase::Ended)) end(tile);
}

void TileGesture::begin(Tile& tile, const display::Touch& touch) {
    auto* container = tile.parent();
    auto* game = GameLayers::game.get();
    const TilePtr me = self(tile);
    tile.oldParent = container;
    tile.touchId = touch.id;
    tile.scaleX = tile.scaleY = 1;
    const auto edge = screenEdge(tile);
    // The container's offset and the tile's place are read before the tile is taken out, because
    // the calls below may change its parent and position.
    const display::Point start{(container ? container->x : 0) + tile.x - edge.x,
                               (container ? container->y : 0) + tile.y - edge.y};

    const bool fromRack = container && container == GameLayers::istaka.get();
    if (fromRack) {
        GameLayers::istaka->removeThisTile(me);
    } else if (container && container == GameLayers::middleGroupLayer.get()) {
        // A refused take leaves before selectedTile is set, so no drag starts and later moves of
        // this touch do nothing.
        if (game && game->canTake() != TakingResult::SUCCESS) {
            game->returnTileBackMid(me);
            return;
        }
        if (tile.waitingTake) raise(tile, TileEvent::TAKE_STARTED);
    } else if (container && container == GameLayers::takePile.get()) {
        if (game) game->takeTileFromLeft(me);
    } else {
        logger.error("NO PARENT! Tile is: null");
    }

    tile.dragStartTime = now();
    tile.x = start.x;
    tile.y = start.y;
    tile.dragStart = start;
    if (GameLayers::dragLayer) GameLayers::dragLayer->addChild(me);
    GameVars::selectedTile = me;
    if (fromRack) watchLongPress(tile);
}

void TileGesture::move(Tile& tile, const display::Touch& touch) {
    const auto d = touch.movement(nullptr);
    tile.x += d.x;
    tile.y += d.y;
}

void TileGesture::end(Tile& tile) {
    // Otherwise a release just before LONG_PRESS_MS could still turn over a tile that has already
    // been dropped.
    stopWatch();
    tile.touchId = -1;
    const TilePtr me = self(tile);
    auto* game = GameLayers::game.get();
    // The tile now sits in the drag layer, so only oldParent tells where it came from.
    const bool fromRack = tile.oldParent && tile.oldParent == GameLayers::istaka.get();

    if (lies(tile, GameLayers::myThrowArea)) {
        if (game && game->canThrow() == ThrowingResult::SUCCESS) game->throwTile(me);
        else returnTile(me, fromRack);
    } else if (lies(tile, GameLayers::middleGroupLayer)) {
        if (!GameVars::isFirstRound) {
            if (game && game->canThrow() == ThrowingResult::SUCCESS) {
                if (GameLayers::istaka) GameLayers::istaka->managePers();
                game->checkComplete(me);
            } else {
                returnTile(me, fromRack);
            }
        } else {
            // In the first round the middle keeps no tile: a gosterge is reported by its id, and
            // the tile goes back either way.
            if (GameVars::isGosterge(tile.id()) && game) game->gosterge(tile.id());
            returnTile(me, fromRack);
        }
    } else if (fromRack && !lies(tile, GameLayers::istaka)) {
        returnTile(me, true);
    } else {
        // Reached by a rack tile over the rack, and by a taken tile released anywhere outside the
        // throw area and the middle.
        dropOnRack(me);
    }
    GameVars::selectedTile.reset();
}

void TileGesture::watchLongPress(Tile& tile) {
    stopWatch();
    watched_ = &tile;
    watch_ = tile.connect(display::events::EnterFrame, [&tile](platform::core::DispatchEvent&) {
        // Picked up at 1000 ms, the tile is judged on the first frame at 1400 or later, and only
        // on where it is then: 3 units right and 4 down counts as still, 3 right and 6 down does
        // not.
        if (now() - tile.dragStartTime < LONG_PRESS_MS) return;
        const bool still = Tile::abs(tile.x - tile.dragStart.x) < STILL_DISTANCE &&
                           Tile::abs(tile.y - tile.dragStart.y) < STILL_DISTANCE;
        // Taken before the disconnect, so nothing after it reads the captured reference.
        TilePtr held = self(tile);
        stopWatch();  // once per pick-up
        if (still && GameLayers::game) GameLayers::game->showRotater(held);
    });
}

void TileGesture::stopWatch() {
    watch_.disconnect();
    watched_ = nullptr;
}

void TileGesture::onRemoved(Tile& tile) {
    tile.touchId = -1;
    if (watched_ == &tile) stopWatch();
}

void TileGesture::reset() { stopWatch(); }

}  // namespace okey
