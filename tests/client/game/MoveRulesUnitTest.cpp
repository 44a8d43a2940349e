// The move rules on their own: the turn state and the rack in, the verdict out (allowed, or the
// exact alert, the warning and whether the rack is repaired).
#include "game/MoveRules.h"

#include <vector>

#include "TileIds.h"

namespace okey::test {
namespace {

using MoveRulesUnitTest = GameStateTest;
using State = MoveRules::State;

constexpr auto NOT_MINE = PlayerState::NOT_MY_TURN;
constexpr auto CAN_TAKE = PlayerState::CAN_TAKE;
constexpr auto CAN_THROW = PlayerState::CAN_THROW;
constexpr auto WAITING = PlayerState::WAITING_THROW;

// One row of a rule's table: the state going in and every part of the verdict expected back. It is
// a template because taking and throwing have result enums of their own.
template <typename Result>
struct Case {
    const char* what;
    // In order: the turn state, whether it is the own turn, the tiles on the rack, whether one is
    // under the finger, that tile's id, and the id of the tile just taken. Rows leave out trailing
    // values they don't need.
    State state;
    Result result;
    // Empty when the verdict carries no alert; the same goes for `warning`. No row fills both.
    const char* alert;
    const char* warning;
    bool repair;
};

template <typename Result, typename Rule>
void expectVerdicts(const std::vector<Case<Result>>& cases, Rule rule) {
    for (const auto& c : cases) {
        const auto v = rule(c.state);
        EXPECT_EQ(v.result, c.result) << c.what;
        // Ties allowed() to the enumerator with value 0, so giving that value to a refusal would
        // break this check.
        EXPECT_EQ(v.allowed(), static_cast<int>(c.result) == 0) << c.what;
        EXPECT_EQ(v.alert, c.alert) << c.what;
        EXPECT_EQ(v.warning, c.warning) << c.what;
        EXPECT_EQ(v.repair, c.repair) << c.what;
    }
}

// Taking needs 14 tiles, counting the one under the finger: 13 + 1 passes, 14 + 1 is refused as
// 15. The turn state is judged before the count, so 15 tiles in the throw state give ALREADY_TAKEN
// and not INVALID_COUNT. The "15" in that alert is fixed text, as the waiting row with 14 tiles
// shows. Every refusal here asks for a repair.
TEST_F(MoveRulesUnitTest, Take) {
    const std::vector<Case<TakingResult>> cases = {
        {"14 on the rack in the take state", {CAN_TAKE, true, 14}, TakingResult::SUCCESS, "", "", false},
        {"13 on the rack and the drawn tile under the finger",
         {CAN_TAKE, true, 13, true, -1},
         TakingResult::SUCCESS,
         "",
         "",
         false},
        {"already holding 15 in the own turn",
         {CAN_THROW, true, 15},
         TakingResult::ALREADY_TAKEN,
         "15 taşınız var.",
         "",
         true},
        {"waiting for the throw's answer",
         {WAITING, true, 14},
         TakingResult::ALREADY_TAKEN,
         "15 taşınız var.",
         "",
         true},
        {"another seat's turn", {NOT_MINE, false, 14}, TakingResult::NOT_YOUR_TURN, "Sıra sizde değil.", "", true},
        {"15 in the take state: a count off",
         {CAN_TAKE, true, 15},
         TakingResult::INVALID_COUNT,
         "",
         "Tile count: 15",
         true},
        {"14 and a tile under the finger",
         {CAN_TAKE, true, 14, true, 7},
         TakingResult::INVALID_COUNT,
         "",
         "Tile count: 15",
         true},
        {"12 in the take state", {CAN_TAKE, true, 12}, TakingResult::INVALID_COUNT, "", "Tile count: 12", true},
    };
    expectVerdicts(cases, MoveRules::canTake);
}

// Throwing needs 15 tiles with the one under the finger: 14 + 1 passes, while 13 + 1 and 15 + 1
// are refused with 14 and 16 in the warning. A wrong count shares TILE_NOT_TAKEN with a wrong turn
// state, so only the texts and the repair flag tell them apart. Unlike taking, a refusal over the
// turn or the tile leaves the rack alone.
TEST_F(MoveRulesUnitTest, Throw) {
    const std::vector<Case<ThrowingResult>> cases = {
        {"14 on the rack and one under the finger",
         {CAN_THROW, true, 14, true, 30, -1},
         ThrowingResult::SUCCESS,
         "",
         "",
         false},
        {"another tile than the one taken",
         {CAN_THROW, true, 14, true, 30, 31},
         ThrowingResult::SUCCESS,
         "",
         "",
         false},
        {"the tile just taken from the left pile",
         {CAN_THROW, true, 14, true, 31, 31},
         ThrowingResult::THROWING_TAKEN_TILE,
         "Yerden çektiğiniz taşı aynı el içinde atamazsınız.",
         "",
         false},
        // Tile 0 is a tile like any other: only -1 means none taken.
        {"tile 0 just taken",
         {CAN_THROW, true, 14, true, 0, 0},
         ThrowingResult::THROWING_TAKEN_TILE,
         "Yerden çektiğiniz taşı aynı el içinde atamazsınız.",
         "",
         false},
        {"before taking in the own turn",
         {CAN_TAKE, true, 14, true, 30},
         ThrowingResult::TILE_NOT_TAKEN,
         "Önce taş çekmelisiniz.",
         "",
         false},
        {"waiting for the last throw's answer",
         {WAITING, true, 14, true, 30},
         ThrowingResult::TILE_NOT_TAKEN,
         "Önce taş çekmelisiniz.",
         "",
         false},
        {"another seat's turn",
         {NOT_MINE, false, 14, true, 30},
         ThrowingResult::NOT_MY_TURN,
         "Sıra sizde değil.",
         "",
         false},
        {"13 and one under the finger",
         {CAN_THROW, true, 13, true, 30},
         ThrowingResult::TILE_NOT_TAKEN,
         "",
         "Eksik Taş! numTiles: 14",
         true},
        {"16 held",
         {CAN_THROW, true, 15, true, 30},
         ThrowingResult::TILE_NOT_TAKEN,
         "",
         "Eksik Taş! numTiles: 16",
         true},
    };
    expectVerdicts(cases, MoveRules::canThrow);
}

TEST_F(MoveRulesUnitTest, FinishSendsEachBlockSortedOrNothing) {
    // finish() is given only the blocks, so the okey has to be set in the shared GameVars first.
    // With another okey, blue 7, red 5 and blue 9 would not stand as a run.
    GameVars::setGostergeId(R(4));  // the okey is red 5
    struct FinishCase {
        const char* what;
        std::vector<std::vector<int>> blocks;
        // No value means the whole hand is refused: one bad block is enough, even beside a good
        // run such as black 3-4-5.
        std::optional<std::vector<std::vector<int>>> hand;
    };
    const FinishCase cases[] = {
        {"a set in colour order", {{R(5), B(5), Y(5)}}, {{{B(5), R(5), Y(5)}}}},
        {"a run and a set", {{K(3), K(1), K(2)}, {Y(9), B(9), K(9)}}, {{{K(1), K(2), K(3)}, {B(9), K(9), Y(9)}}}},
        {"the okey standing in a run keeps its sorted place", {{B(7), R(5, 2), B(9)}}, {{{B(7), B(9), R(5, 2)}}}},
        {"a block of one tile", {{K(3), K(4), K(5)}, {Y(1)}}, std::nullopt},
        {"12-13-1-2 of one colour", {{B(12), B(13), B(1), B(2)}}, std::nullopt},
    };
    // Compares the order too: tiles are sorted inside a block, while the blocks stay in the order
    // given. An okey filling a gap is not moved into it, so the run 7, okey, 9 comes back as 7, 9,
    // okey.
    for (const auto& c : cases) EXPECT_EQ(MoveRules::finish(c.blocks), c.hand) << c.what;
}

}  // namespace
}  // namespace okey::test
