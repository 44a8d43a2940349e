/*
 * Works out the winnings, the others' loss and the finish type; the double flag counts only when
 * the pot was won.
 */
#include "views/game/HandEnding.h"

#include <cmath>

#include "views/game/EndingType.h"

namespace okey {

namespace {
double amount(double v) { return std::isfinite(v) ? v : 0; }
}  // namespace

HandEnding HandEnding::settle(int playerCount, double gameCost, bool riskWon, double riskAmount, bool isDouble) {
    const int count = playerCount > 0 ? playerCount : 0;
    const double risk = amount(riskAmount);
    HandEnding e;
    // With 4 players, a stake of 100 and a won share of 50: 4 * 100 + 3 * 50 = 550.
    e.won = count * amount(gameCost) + (riskWon ? (count - 1) * risk : 0);
    e.othersLose = riskWon ? risk : 0;
    e.endType = riskWon ? (isDouble ? EndingType::DOUBLE : EndingType::OKEY) : EndingType::NORMAL;
    return e;
}

}  // namespace okey
