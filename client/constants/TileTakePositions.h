#pragma once
// Values of "from" in the take request and its push.

namespace okey {

struct TileTakePositions {
    static constexpr int FROM_LEFT = 0;  // the take pile
    static constexpr int FROM_MID = 1;   // the deck
};

}  // namespace okey
