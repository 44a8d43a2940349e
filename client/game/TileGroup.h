#pragma once
// A group found by an arrangement: its tile ids in order and where it stood in the working list.
#include <vector>

namespace okey {

struct TileGroup {
    std::vector<int> tiles;
    int startIndex = -1;
    int lastIndex = -1;
};

}  // namespace okey
