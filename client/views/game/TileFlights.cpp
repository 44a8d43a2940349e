/*
 * Animates tiles in a layer above the table and hands thrown ones over to their pile. A throw
 * keeps its tile and target until it lands, either when the tween completes or when land() cuts it
 * short, and both ways end in landOn. Draws and takes are for show only: their node just leaves
 * the layer at the end. Without a juggler nothing is animated and the end result is applied at
 * once.
 */
#include "views/game/TileFlights.h"

#include <utility>

#include "constants/PlayerState.h"
#include "game/AnimTile.h"
#include "game/GameVars.h"
#include "platform/display/Juggler.h"
#include "platform/display/Tween.h"
#include "utils/ScreenUtils.h"
#include "utils/SoundList.h"
#include "models/SoundManager.h"
#include "views/game/GameConstants.h"
#include "views/game/Pile.h"

namespace okey {

namespace display = platform::display;

TileFlights::~TileFlights() {
    // The throw's completion callback captures this object, so it must not stay on the clock after
    // destruction.
    if (auto* clock = juggler())
        for (auto* t : {throwTween_.get(), takeTween_.get()})
            if (t) clock->remove(*t);
}

void TileFlights::throwTo(const TilePtr& tile, display::Point from, Pile& pile) {
    auto* clock = juggler();
    // A flight still running lands on its pile before this one takes the shared tween.
    land();
    clear();
    // Stops other tweens on this tile, which would compete with the flight for its position.
    if (clock) clock->removeTweens(*tile);
    tile->removeFromParent();
    tile->touchable = false;
    if (!clock) {
        landOn(tile, pile);
        return;
    }
    tile->setScale(1);
    tile->setPosition(from.x, from.y);
    layer_->addChild(tile);
    flying_ = tile;
    // Held as a plain pointer, so the pile must outlive the flight.
    target_ = &pile;
    if (!throwTween_) throwTween_ = std::make_shared<display::Tween>(tile, THROW_TIME, display::Ease::EaseOut);
    else throwTween_->reset(tile, THROW_TIME, display::Ease::EaseOut);
    // Onto the place of the pile's top tile, which stands centred in the pile.
    const auto top = pile.topPlace();
    throwTween_->moveTo(top.x, top.y);
    throwTween_->scaleTo(Pile::TOP_SCALE);
    throwTween_->onComplete = [this] {
        // Both fields are emptied before landing, so a land() call from then on finds nothing to
        // land twice.
        auto landed = std::exchange(flying_, nullptr);
        if (auto* onto = std::exchange(target_, nullptr); landed && onto) landOn(landed, *onto);
    };
    clock->add(throwTween_);
}

void TileFlights::land() {
    if (!flying_) return;
    // Off the clock the tween no longer completes by itself, so the landing is done here instead.
    if (auto* clock = juggler(); clock && throwTween_) clock->remove(*throwTween_);
    auto tile = std::exchange(flying_, nullptr);
    if (auto* onto = std::exchange(target_, nullptr)) landOn(tile, *onto);
}

void TileFlights::landOn(const TilePtr& tile, Pile& pile) {
    tile->removeFromParent();
    const bool takePile = pile.pos() == Piles::BOTTOM_LEFT;
    tile->setPosition(0, 0);
    pile.tileThrown(tile);
    // Set after tileThrown, which leaves the touch flag alone; throwTo had turned it off for the
    // flight.
    tile->touchable = takePile && GameVars::playerState == PlayerState::CAN_TAKE;
    if (!takePile) SoundManager::instance().playSound(SoundList::THROW_TILE);
}

void TileFlights::stopTake() {
    // The completion callback is skipped too, so the node stays in the layer until clear() removes
    // it.
    if (auto* clock = juggler(); clock && takeTween_) clock->remove(*takeTween_);
}

void TileFlights::drawTo(display::Point deck, display::Point to) {
    clear();
    stopTake();
    auto anim = std::make_shared<AnimTile>();
    anim->name = "drawFlight";
    anim->touchable = false;
    anim->setPosition(deck.x, deck.y);
    fly(anim, to, DRAW_TIME, 1);
}

void TileFlights::takeTo(Pile& pile, display::Point to) {
    // The tile taken is the one thrown last: a throw still in flight lands first.
    land();
    clear();
    stopTake();
    TilePtr tile = pile.popTile();
    if (!tile) tile = std::make_shared<Tile>(-1);
    tile->touchable = false;
    // popTile returned the tile at full size; it starts at the pile's top size and grows from 0.8
    // to 1 on the way.
    tile->setScale(Pile::TOP_SCALE);
    const auto top = pile.topPlace();
    tile->setPosition(top.x, top.y);
    fly(tile, to, TAKE_TIME, 1);
}

void TileFlights::fly(const display::NodePtr& node, display::Point to, double seconds, float scale) {
    layer_->addChild(node);
    auto* clock = juggler();
    if (!clock) {
        node->removeFromParent();
        return;
    }
    // Both callers run stopTake() first, so the shared tween is off the clock before it is reset
    // for a new node.
    if (!takeTween_) takeTween_ = std::make_shared<display::Tween>(node, seconds);
    else takeTween_->reset(node, seconds);
    takeTween_->moveTo(to.x, to.y);
    takeTween_->scaleTo(scale);
    // A weak reference keeps the callback from holding the node alive by itself.
    takeTween_->onComplete = [weak = std::weak_ptr<display::Node>(node)] {
        if (auto n = weak.lock()) n->removeFromParent();
    };
    clock->add(takeTween_);
}

}  // namespace okey
