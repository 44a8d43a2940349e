#pragma once
// How a taken drop slot relates to its row neighbours. The drop uses only BETWEEN and NEITHER.

namespace okey {

struct PutPositions {
    static constexpr int LEFT = -1;
    static constexpr int RIGHT = 1;
    static constexpr int BETWEEN = 2;
    static constexpr int NEITHER = 3;
};

}  // namespace okey
