#pragma once
// The player's turn on the real table screen by touch, as a person plays it: the tile the
// middle offers dragged onto the rack's last slot, then the hand's last tile dragged onto the
// throw area. Called once a frame; it moves only when the turn allows and nothing is on its way.
#include "game/GameLayers.h"
#include "game/GameVars.h"
#include "game/Istaka.h"
#include "game/Tile.h"
#include "platform/testing/Harness.h"

namespace okey::testsupport {

class TouchTurn {
public:
    explicit TouchTurn(platform::testing::Harness& h) : h_(h) {}

    // The tile of that id on the rack, or none.
    static Tile* rackTile(int id) {
        auto& r = *GameLayers::istaka;
        for (int i = 0; i < r.numChildren(); ++i)
            if (auto* t = dynamic_cast<Tile*>(r.childAt(i)); t && t->id() == id) return t;
        return nullptr;
    }
    // The tile the middle offers to draw (the name stays with the tiles drawn before it).
    Tile* offeredTile() const {
        for (auto* n : h_.findAll("drawTile"))
            if (auto* t = dynamic_cast<Tile*>(n); t && t->waitingTake && t->parent() != GameLayers::istaka.get())
                return t;
        return nullptr;
    }
    // The centre of a rack slot, in stage units.
    static platform::display::Point slot(int row, int col) {
        const auto& g = GameLayers::istaka->geometry();
        const auto corner = g.slotPosition(row, col);
        return GameLayers::istaka->localToGlobal({corner.x + g.TILE_WIDTH / 2, corner.y + g.TILE_HEIGHT / 2});
    }

    // One frame's move, if any, for a hand in play.
    void play(bool handActive) {
        if (!handActive || !GameLayers::istaka || !GameLayers::istaka->serverHand()) return;
        if (GameVars::playerState == PlayerState::CAN_TAKE && !asked_) {
            if (auto* draw = offeredTile(); draw && h_.drag(*draw, slot(1, 11), 4)) {
                asked_ = true;
                ++draws;
            }
        }
        if (GameVars::playerState != PlayerState::CAN_TAKE) asked_ = false;
        if (GameVars::playerState != PlayerState::CAN_THROW || GameVars::selectedTile) return;
        Tile* tile = rackTile(GameLayers::istaka->serverHand()->back());
        if (!tile || !tile->touchable) return;
        if (h_.drag(*tile, platform::testing::Harness::centreOf(*GameLayers::myThrowArea), 4)) ++throws;
    }

    int draws = 0;
    int throws = 0;

private:
    platform::testing::Harness& h_;
    bool asked_ = false;
};

}  // namespace okey::testsupport
