#pragma once
// The rack's automatic layouts on a RackGrid: "Seri Diz" (sets, runs, then the rest by colour),
// "Çift Diz" (pairs, then the rest) and the winner's hand. Real okeys never fill a gap here;
// a fake okey is a plain tile with the okey's colour and number.
#include <span>
#include <vector>

#include "game/RackGrid.h"
#include "game/TileGroup.h"

namespace okey {

class RackArranger {
public:
    // Lays out the hand from the start slot, onto whatever the grid holds.
    void seri(std::span<const int> hand, RackGrid& grid);
    void pairs(std::span<const int> hand, RackGrid& grid);
    // The winner's groups as the server sends them; ids outside 0-105 and malformed pairs are
    // skipped, tiles beyond the last slot are not shown.
    static void winner(const std::vector<std::vector<int>>& groups, bool isDouble, RackGrid& grid);

    void putValidTileGroups(const std::vector<TileGroup>& groups, RackGrid& grid);
    void putUnvalidHandOnIstaka(std::span<const int> deck, RackGrid& grid);  // -1 is a gap
    void resetStartColRow() { startCol_ = startRow_ = 0; }
    Slot startSlot() const { return {startRow_, startCol_}; }

    // The finders, on a working list that they rearrange and from which they take their groups.
    static std::vector<TileGroup> takeRuns(std::vector<int>& faceSorted);
    static std::vector<TileGroup> takeSets(std::vector<int>& rest);
    static std::vector<TileGroup> takePairs(std::vector<int>& list);
    static void sortByFace(std::vector<int>& ids);
    static void sortByNumber(std::vector<int>& ids);

    // The winner's group as shown: a leading 1 behind a closing 13, jokers in the gaps.
    static std::vector<int> winnerGroupOrder(std::span<const int> group);

private:
    static void place(RackGrid& grid, int id, int row, int col);

    int startCol_ = 0;
    int startRow_ = 0;
};

}  // namespace okey
