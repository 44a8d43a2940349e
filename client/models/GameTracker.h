#pragma once
// Counts for the run that the rating prompt reads.
namespace okey {

class GameTracker {
public:
    GameTracker() = delete;
    static inline int gamesWon = 0;  // hands the local player won
    static void reset() { gamesWon = 0; }
};

}  // namespace okey
