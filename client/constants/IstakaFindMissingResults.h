#pragma once
// Results of the rack's repair against the server's copy of the hand.

namespace okey {

struct IstakaFindMissingResults {
    static constexpr int SUCCESS = 0;                      // matched, or only extras removed
    static constexpr int NEW_TILES_ADDED = 1;              // at least one missing tile put back
    static constexpr int HAND_NULL = -1;                   // no copy of the hand yet
    static constexpr int HAND_LENGTH_BELOW_FOURTEEN = -2;  // copy too short: nothing repaired
    static constexpr int GAME_INACTIVE = -3;               // no hand or no seat: nothing done
};

}  // namespace okey
