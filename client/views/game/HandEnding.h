#pragma once
// What the end of a hand with a winner pays and how it was won, from the end push's fields:
// the winner takes every seated player's stake, and with the pot won also each other player's
// share of it, which they lose; the end type tells the animation how the hand was finished.
namespace okey {

struct HandEnding {
    double won = 0;         // shown on the winner's frame
    double othersLose = 0;  // shown on every other seated frame (0: nothing shown)
    int endType = 0;        // an EndingType value

    // Amounts that are not numbers count as nothing; a negative player count as none.
    static HandEnding settle(int playerCount, double gameCost, bool riskWon, double riskAmount, bool isDouble);
};

}  // namespace okey
