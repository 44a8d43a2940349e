#pragma once
// A table view that records every call as a line of text and answers the two checks from
// scripted values, for tests of the model, the tiles and the rack.
#include <string>
#include <vector>

#include "game/ITableView.h"

namespace okey::testing {

class RecordingTableView : public ITableView {
public:
    std::vector<std::string> calls;
    TakingResult takeAnswer = TakingResult::SUCCESS;
    ThrowingResult throwAnswer = ThrowingResult::SUCCESS;
    std::vector<TilePtr> tiles;  // tiles handed over, in call order

    void clear() {
        calls.clear();
        tiles.clear();
    }

    void initIstaka() override;
    void cleanGameArea() override;
    void prepareForNewGame() override;
    void initGame() override;
    void dealHand(const std::vector<int>& tileIds) override;
    void turnCame(bool vibrate) override;
    TakingResult canTake() override;
    ThrowingResult canThrow() override;
    void returnTileBackMid(const TilePtr& tile) override;
    void tileTakenFromMid(int tileId) override;
    void removeMidTakableTile() override;
    void disableLeftTouch() override;
    void takeTileFromLeft(const TilePtr& tile) override;
    void throwTile(const TilePtr& tile) override;
    void checkComplete(const TilePtr& tile) override;
    void gosterge(int tileId) override;
    void putTileBackToPrevPosition(const TilePtr& tile, bool animated = true) override;
    void showRotater(const TilePtr& tile) override;
    void tileTakenFromMidBy(int screenSeat) override;
    void tileTakenFrom(int pile, int screenSeat) override;
    void addTileToPile(const TilePtr& tile, int fromScreenSeat, int pile, bool animated) override;
    void tileThrown(int tileId) override;
    void updateRemainingTiles() override;
    void restoreGroundTiles(const std::vector<std::vector<int>>& ground, int ownerSeat, int mySeat,
                            const TableSeats& seats) override;
    std::vector<TablePlayer> getSittingPlayers() const override { return sittingPlayers; }
    std::array<std::string, 4> formReportingUsers() const override { return reportingUsers; }

    // What the two profile-card reads answer; tests set them.
    std::vector<TablePlayer> sittingPlayers;
    std::array<std::string, 4> reportingUsers{};

private:
    void record(std::string line) { calls.push_back(std::move(line)); }
    void recordTile(std::string name, const TilePtr& tile, std::string extra = {});
};

}  // namespace okey::testing
