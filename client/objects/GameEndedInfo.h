#pragma once
// The payload of "gameEnded": who won, and what the end-of-hand push says the table shows.
#include <nlohmann/json.hpp>

namespace okey {

struct GameEndedInfo {
    nlohmann::ordered_json winner;  // the winner's seated record; null when no record was at the seat
    double winnerChips = 0;
    double gameCost = 0;
    int playerCount = 0;
    bool isDouble = false;  // won by pairs
    bool riskWon = false;
    int thrownTile = -1;  // the finishing tile's id
    double riskAmount = 0;
};

}  // namespace okey
