#pragma once
// The client's move rules as a pure unit: what the player may draw, throw and finish, given the
// turn state and the rack, before anything goes to the server. Each verdict says whether the
// move is allowed and, when not, the exact alert to show, the warning to log and whether the
// rack is to be repaired from the server's copy of the hand; the table view only carries it out
// (warning, then repair, then alert).
#include <optional>
#include <string>
#include <vector>

#include "constants/PlayerState.h"
#include "constants/TakingResult.h"
#include "constants/ThrowingResult.h"

namespace okey {

class MoveRules {
public:
    static constexpr const char* ALERT_HAS_15 = "15 taşınız var.";
    static constexpr const char* ALERT_NOT_YOUR_TURN = "Sıra sizde değil.";
    static constexpr const char* ALERT_TAKE_FIRST = "Önce taş çekmelisiniz.";
    static constexpr const char* ALERT_TAKEN_TILE = "Yerden çektiğiniz taşı aynı el içinde atamazsınız.";
    static constexpr const char* ALERT_NOT_FINISHED = "Eliniz bitmiş görünmüyor.";

    // What the rules look at.
    struct State {
        PlayerState playerState = PlayerState::NOT_MY_TURN;
        bool myTurn = false;     // the seat to play is the player's
        int rackTiles = 0;       // tiles lying on the rack
        bool dragging = false;   // a tile is under the finger
        int draggedId = -1;      // its id
        int lastTakenTile = -1;  // taken from the left pile this turn; -1 none
    };

    template <typename Result>
    struct Verdict {
        Result result{};
        std::string alert;    // empty: none
        std::string warning;  // empty: none
        bool repair = false;  // repair the rack from the server's copy
        bool allowed() const { return static_cast<int>(result) == 0; }
    };

    static Verdict<TakingResult> canTake(const State& s);
    static Verdict<ThrowingResult> canThrow(const State& s);

    // An ordinary finish: each of the rack's blocks (ids in the rack's order) sorted and checked as
    // a set or a run; the groups to send, or none when a block passes neither check.
    static std::optional<std::vector<std::vector<int>>> finish(const std::vector<std::vector<int>>& blocks);
};

}  // namespace okey
