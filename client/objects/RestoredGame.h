#pragma once
// The running table and hand as the reconnect reply tells them.
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "objects/TablePlayer.h"
#include "objects/TableSeats.h"

namespace okey {

struct RestoredGame {
    using Json = nlohmann::ordered_json;

    double gameId = 0;
    std::string uGameId;
    TableSeats players;
    std::vector<TablePlayer> spectators;
    int ownerPos = -1;  // -1 leaves the owner as it is
    int myPos = -1;
    bool active = false;
    std::vector<int> myHand;
    bool isDouble = false;
    int pileCount = 0;
    int currentTurn = -1;  // here the seat to play
    int timeLeft = 0;
    std::vector<std::vector<int>> ground;  // one pile per seat, each at its seat, bottom first
    int gosterge = -1;

    // TODO(tests): read by ReconnectMsg::parse (net/TableMessages.cpp, where it is defined); kept
    // for the tests that still build a restore from a bare reply.
    static std::optional<RestoredGame> fromReconnect(const Json& message);
};

}  // namespace okey
