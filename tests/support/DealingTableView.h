#pragma once
// A recording table view that also does the table view's own part of a deal and of a turn start
// on the real rack registered in GameLayers, so that the model meets the rack it would in play.
#include <memory>
#include <vector>

#include "constants/PlayerState.h"
#include "game/GameLayers.h"
#include "game/GameVars.h"
#include "support/RecordingTableView.h"

namespace okey::testing {

class DealingTableView : public RecordingTableView {
public:
    void dealHand(const std::vector<int>& ids) override {
        RecordingTableView::dealHand(ids);
        if (!GameLayers::istaka) return;
        auto& rack = *GameLayers::istaka;
        rack.setServerHand(ids);
        rack.resetStartColRow();
        GameVars::lastTakenTile = -1;
        std::vector<TilePtr> tiles;
        for (int id : ids) tiles.push_back(std::make_shared<Tile>(id));
        rack.gameStarted(tiles);
    }
    void turnCame(bool vibrate) override {
        RecordingTableView::turnCame(vibrate);
        GameVars::playerState = PlayerState::CAN_TAKE;
    }
};

}  // namespace okey::testing
