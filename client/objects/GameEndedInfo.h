#pragma once
// The payload of "gameEnded": who won, what they won and the whole end-of-hand push.
#include <nlohmann/json.hpp>

namespace okey {

struct GameEndedInfo {
    nlohmann::ordered_json winner;  // the winner's seated record; null when no record was at the seat
    double winnerChips = 0;
    nlohmann::ordered_json message;
};

}  // namespace okey
