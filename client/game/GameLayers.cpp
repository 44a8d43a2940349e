/*
 * Looks up and empties the table's shared layers through static pointers, which stay null until
 * they are filled, so the helpers test a layer before using it. Seats and piles are child indexes,
 * which makes the order in which children are added part of the contract.
 */
#include "game/GameLayers.h"

#include "game/IPile.h"

namespace okey {

namespace {

platform::display::Node* childOf(const GameLayers::SpritePtr& layer, int index) {
    if (!layer || index < 0 || index > 3 || index >= layer->numChildren()) return nullptr;
    return layer->childAt(index);
}

}  // namespace

platform::display::Node* GameLayers::getFrameAt(int position) { return childOf(frameLayer, position); }

platform::display::Node* GameLayers::getPileAt(int position) { return childOf(pileLayer, position); }

// Gives null for an empty layer and also when its bottom child is not a Tile.
TilePtr GameLayers::getHandTile() {
    if (!dragLayer || dragLayer->numChildren() == 0) return nullptr;
    return std::dynamic_pointer_cast<Tile>(dragLayer->childPtrAt(0));
}

void GameLayers::cleanPiles() {
    for (int i = 0; i < 4; ++i) {
        auto* node = getPileAt(i);
        if (!node) continue;
        // A child that is not an IPile is not cleared but is still made visible.
        if (auto* pile = dynamic_cast<IPile*>(node)) pile->clear();
        node->visible = true;
    }
}

void GameLayers::cleanAnimationLayer() {
    if (animateLayer) animateLayer->removeChildren();
}

void GameLayers::cleanDragLayer() {
    if (dragLayer) dragLayer->removeChildren();
}

void GameLayers::reset() {
    gameLayersCreated = false;
    game.reset();
    istaka.reset();
    dragLayer.reset();
    middleGroupLayer.reset();
    myThrowArea.reset();
    takePile.reset();
    pileLayer.reset();
    frameLayer.reset();
    dropLayer.reset();
    buttonsLayer.reset();
    gameInfoLayer.reset();
    endingLayer.reset();
    animateLayer.reset();
    giftLayer.reset();
}

}  // namespace okey
