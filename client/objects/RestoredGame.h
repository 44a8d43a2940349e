#pragma once
// The running table and hand as the reconnect reply tells them.
#include <optional>
#include <string>
#include <vector>

#include "objects/TablePlayer.h"
#include "objects/TableSeats.h"

namespace okey {

struct RestoredGame {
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
};

}  // namespace okey
