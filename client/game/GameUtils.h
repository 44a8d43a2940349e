#pragma once
// Group checks of a finished hand: sets, runs and seven pairs. Stateless; reads the indicator
// from GameVars and changes nothing it is given.
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "game/TileValue.h"

namespace okey {

class GameUtils {
public:
    // `tiles`: a block's non-joker tiles in colour-then-number order; `okeyCount`: jokers taken out.
    static bool checkSameNumber(std::span<const TileValue> tiles, int okeyCount);
    static bool checkSameSuits(std::span<const TileValue> tiles, int okeyCount);

    // A block as the finish check sees it: sorted, its real okeys counted out, the rest tested.
    static std::vector<TileValue> sortedGroup(std::span<const int> block);
    static bool checkBlock(std::span<const TileValue> sortedBlock);
    // Every block passes as a set or a run.
    static bool checkFinishedHand(const std::vector<std::vector<int>>& blocks);

    // Seven pairs from the rack's ids in slot order, or none.
    static std::optional<std::vector<std::pair<int, int>>> groupsOfDouble(std::span<const int> idsInSlotOrder);
};

}  // namespace okey
