#pragma once
// What the game model, the tiles and the rack call on the table view, reached through GameLayers.
// The table view answers only through its mediator; these calls are one way, apart from the two
// checks that tell a gesture whether it may go on.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "constants/TakingResult.h"
#include "constants/ThrowingResult.h"
#include "objects/TablePlayer.h"
#include "objects/TableSeats.h"

namespace okey {

class Tile;
using TilePtr = std::shared_ptr<Tile>;

class ITableView {
public:
    virtual ~ITableView() = default;

    virtual void initIstaka() = 0;
    virtual void cleanGameArea() = 0;
    virtual void prepareForNewGame() = 0;
    virtual void initGame() = 0;
    virtual void dealHand(const std::vector<int>& tileIds) = 0;
    virtual void turnCame(bool vibrate) = 0;

    virtual TakingResult canTake() = 0;
    virtual ThrowingResult canThrow() = 0;

    virtual void returnTileBackMid(const TilePtr& tile) = 0;
    virtual void tileTakenFromMid(int tileId) = 0;
    virtual void removeMidTakableTile() = 0;
    virtual void disableLeftTouch() = 0;
    virtual void takeTileFromLeft(const TilePtr& tile) = 0;
    virtual void throwTile(const TilePtr& tile) = 0;
    virtual void checkComplete(const TilePtr& tile) = 0;
    virtual void gosterge(int tileId) = 0;
    virtual void putTileBackToPrevPosition(const TilePtr& tile, bool animated = true) = 0;
    virtual void showRotater(const TilePtr& tile) = 0;

    virtual void tileTakenFromMidBy(int screenSeat) = 0;
    virtual void tileTakenFrom(int pile, int screenSeat) = 0;
    virtual void addTileToPile(const TilePtr& tile, int fromScreenSeat, int pile, bool animated) = 0;
    virtual void tileThrown(int tileId) = 0;
    virtual void updateRemainingTiles() = 0;
    // ground: four lists of ids, one per seat, bottom first; seats: the players seated now.
    virtual void restoreGroundTiles(const std::vector<std::vector<int>>& ground, int ownerSeat, int mySeat,
                                    const TableSeats& seats) = 0;

    // For the profile card: the records of the frames that hold a player, in screen seat order
    // (empty frames skipped), and the four uids by screen seat ("" for an empty frame).
    virtual std::vector<TablePlayer> getSittingPlayers() const = 0;
    virtual std::array<std::string, 4> formReportingUsers() const = 0;
};

}  // namespace okey
