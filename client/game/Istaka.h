#pragma once
// The rack: the player's 2 x 12 slots of tiles. The grid of ids (RackGrid) decides every
// placement, drop, layout and repair; this node keeps the tiles in the same cells and moves them.
// It also keeps the hand as the server knows it, from which layouts and repairs work.
#include <array>
#include <functional>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "constants/IstakaConstants.h"
#include "game/RackArranger.h"
#include "game/RackGrid.h"
#include "game/Tile.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "utils/log/RLogger.h"

namespace okey {

class Istaka : public platform::display::Sprite {
public:
    using Done = std::function<void()>;

    Istaka();  // at the app's scale factor
    explicit Istaka(float scaleFactor);

    const IstakaConstants& geometry() const { return geo_; }
    const RackGrid& grid() const { return grid_; }
    TilePtr tileAt(int row, int col) const;

    // --- placement ---
    bool putTile(const TilePtr& tile, int rowId = -1, int colId = -1, Done moveCompleteFunction = nullptr,
                 bool animated = false);
    bool moveTile(int row, int col, const TilePtr& tile, bool animated, Done moveCompleteFunction);
    int findTile(int tileId);  // 0 when on the rack, -1 when not
    platform::display::Point findPosition(int row, int col) const { return geo_.slotPosition(row, col); }
    void removeThisTile(const TilePtr& tile);
    TilePtr removeTileById(int tileId);
    void clean();
    void managePers();
    int numberOfTiles() const { return grid_.count(); }
    void checkInvalidTiles() const;
    void toggleSpectator(bool) {}

    // --- the drop; the tile's x and y are in the rack's coordinates ---
    bool findDropSlot(const TilePtr& tile);
    bool findBestDropSlotAvailable(const TilePtr& tile);
    bool tryMovingToDropPosition(const TilePtr& tile);
    void dropTileToIstaka(const TilePtr& tile, bool animated = false, Done moveCompleteFunction = nullptr);
    bool slidedTiles() const { return slided_; }

    // --- layouts ---
    void gameStarted(const std::vector<TilePtr>& hand);
    void alignSeri();
    void alignDouble();
    void resetStartColRow() { arranger_.resetStartColRow(); }
    void putValidTileGroups(const std::vector<TileGroup>& validGroups);
    void putUnvalidHandOnIstaka(std::span<const int> deck);

    // --- the hand as the server knows it ---
    const std::optional<std::vector<int>>& serverHand() const { return serverHand_; }
    void setServerHand(std::optional<std::vector<int>> hand) { serverHand_ = std::move(hand); }
    void pushToServerHand(int tileId);
    void removeFromServerHand(int tileId);
    int findMissing();
    void gameEnded(const std::vector<std::vector<int>>& tileIds, bool isDouble);

    // --- the finish checks ---
    std::vector<std::vector<TilePtr>> getSortedGroups() const;
    std::optional<std::vector<std::pair<int, int>>> getGroupsOfDouble();

    const std::vector<std::vector<TilePtr>>& blocks() const { return blocks_; }

private:
    static inline const RLogger logger{"Istaka"};

    void syncIds();
    // Makes tiles for the cells of `target` that this rack leaves empty, placed instantly.
    void fill(const RackGrid& target, bool touchable = true);
    void detach(const TilePtr& tile);

    IstakaConstants geo_;
    RackGrid grid_;
    std::array<TilePtr, RackGrid::ROWS * RackGrid::COLS> tiles_{};
    std::vector<std::vector<TilePtr>> blocks_;
    RackArranger arranger_;
    std::optional<std::vector<int>> serverHand_;
    std::shared_ptr<platform::display::Image> background_;
    bool found_ = false;
    bool slided_ = false;
};

using IstakaPtr = std::shared_ptr<Istaka>;

}  // namespace okey
