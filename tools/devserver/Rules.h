#pragma once
// The server's authority over a finished hand, and the choices of its bots: sets and runs with
// the okey as a joker and the fake okeys as the okey's face, or seven pairs.
#include <optional>
#include <span>
#include <vector>

#include "Tiles.h"

namespace okey::devserver {

using Groups = std::vector<std::vector<int>>;

// Result codes of the finish request, as the client reads them.
enum FinishCode : int {
    FINISH_OK = 0,
    FINISH_NOT_YOUR_TURN = 1,
    FINISH_NO_HAND = 1001,       // no hand is running
    FINISH_NOT_FINISHED = 1002,  // the tiles sent are not the tiles held
    FINISH_CHECK_FAILED = 1003,  // a group is neither a set nor a run (or not a pair)
};

// One group of a normal finish: a set (3-4 numbers of different colours) or a run (3-13 of one
// colour, 12-13-1 allowed), jokers standing in anywhere.
bool groupPasses(std::span<const int> group, const Indicator& indicator);
// One pair of a double finish: the same face twice, the two fake okeys, or with a joker. Once
// the player has shown the indicator, its other copy counts as a joker in the pairs too.
bool pairPasses(std::span<const int> pair, const Indicator& indicator, bool shownIndicator = false);

struct FinishVerdict {
    int code = FINISH_CHECK_FAILED;
    bool pairs = false;    // finished with seven pairs
    const char* why = "";  // a refusal's reason, for the log
};
// `held`: the finisher's 15 tiles; `thrown`: the finishing tile; `groups`: the other 14.
FinishVerdict checkFinish(std::span<const int> held, int thrown, const Groups& groups, const Indicator& indicator,
                          bool wentDouble, bool shownIndicator = false);

// 14 tiles split into passing groups, or none.
std::optional<Groups> findGroups(std::span<const int> tiles, const Indicator& indicator);
// Seven pairs from 14 tiles, or none.
std::optional<Groups> findPairs(std::span<const int> tiles, const Indicator& indicator);
struct Finish {
    int thrown = -1;
    Groups groups;
    bool pairs = false;
};
// A finish from 15 held tiles: the tile to throw and the groups of the rest.
std::optional<Finish> findFinish(std::span<const int> held, const Indicator& indicator, bool pairsOnly = false);

// The tile a bot gives away: the one with the fewest neighbours in the hand; never a joker.
int leastUseful(std::span<const int> hand, const Indicator& indicator);
// Whether `tile` makes a passing group of three with two tiles of the hand.
bool completesGroup(std::span<const int> hand, int tile, const Indicator& indicator);

}  // namespace okey::devserver
