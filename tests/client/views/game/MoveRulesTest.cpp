// The client's move rules on the real table and rack: the take and throw checks as one table of
// cases, the finished hand grouped as the server expects, and the deck's draw tile through the
// real touches.
#include <gtest/gtest.h>

#include "TableFixture.h"
#include "platform/display/Stage.h"
#include "support/TableMessageBuilders.h"

namespace okey {
namespace {

using testing::Json;
using testing::seat;

// Ids run through 52 tiles twice, 13 numbers to a colour: id % 13 + 1 is the number, id % 52 / 13
// picks the colour, and adding 52 gives the second copy. So 4 is red 5, 17 is blue 5 and 56 is red
// 5 again. The hand holds the 1s, 5s and 9s in four colours, then 63 (red 12), 104 (the fake okey)
// and 52 (the second red 1).
const std::vector<int> HAND15 = {0, 13, 26, 39, 4, 17, 30, 43, 8, 21, 34, 47, 63, 104, 52};

class MoveRulesTest : public testing::TableFixture {
protected:
    // Two players, the player at seat 0 dealt 15 tiles as the starter.
    void seatedWith15() {
        join(0, 0, Json::array({seat("1001", 0, "Zeynep"), seat("2002", 1, "Ali")}));
        deal(0, HAND15, 24);  // indicator blue 12: the okey is blue 13 (25, 77)
    }
    Istaka& rack() { return *GameLayers::istaka; }
    // Takes a tile off the rack and out of the model's copy, so no repair brings it back.
    TilePtr lose(int id) {
        auto t = rack().removeTileById(id);
        rack().removeFromServerHand(id);
        return t;
    }
};

// Each case gets a fresh deal and then has its turn state forced, with no play leading up to it.
// Code and alert are checked apart because they don't go together: canThrow gives 1 silently in
// CAN_THROW with 14 tiles, but gives 1 with an alert in CAN_TAKE and WAITING_THROW.
TEST_F(MoveRulesTest, TakeAndThrowChecksByStateTurnCountAndTakenTile) {
    seatedWith15();
    struct Case {
        const char* what;
        bool take;  // canTake, else canThrow
        PlayerState state;
        bool myTurn;
        int rackTiles;  // 14 or 15
        // Needs rackTiles 14, since the dragged tile is the one taken off the rack; with 15 there
        // is none and nothing would be selected.
        bool dragging;
        bool draggingTakenTile;
        int code;
        const char* alert;
    };
    const Case cases[] = {
        {"draw in turn", true, PlayerState::CAN_TAKE, true, 14, false, false, 0, ""},
        {"draw holding 15", true, PlayerState::CAN_TAKE, true, 15, false, false, 3, ""},
        {"draw after taking", true, PlayerState::CAN_THROW, true, 15, false, false, 1, "15 taşınız var."},
        {"draw out of turn", true, PlayerState::NOT_MY_TURN, false, 14, false, false, 2, "Sıra sizde değil."},
        {"throw with 15", false, PlayerState::CAN_THROW, true, 15, false, false, 0, ""},
        {"throw the dragged 15th", false, PlayerState::CAN_THROW, true, 14, true, false, 0, ""},
        {"throw with 14", false, PlayerState::CAN_THROW, true, 14, false, false, 1, ""},
        {"throw the tile just taken", false, PlayerState::CAN_THROW, true, 14, true, true, 3,
         "Yerden çektiğiniz taşı aynı el içinde atamazsınız."},
        {"throw before drawing", false, PlayerState::CAN_TAKE, true, 14, false, false, 1, "Önce taş çekmelisiniz."},
        {"throw awaiting the last", false, PlayerState::WAITING_THROW, true, 14, false, false, 1,
         "Önce taş çekmelisiniz."},
        {"throw out of turn", false, PlayerState::NOT_MY_TURN, false, 14, false, false, 2, "Sıra sizde değil."},
    };
    for (const auto& c : cases) {
        deal(0, HAND15, 24);
        TilePtr out = c.rackTiles == 14 ? lose(52) : nullptr;
        GameVars::playerState = c.state;
        GameVars::myTurn = c.myTurn;
        // A dragged tile still counts as the player's: 14 on the rack and 52 in the hand make 15,
        // so the throw passes, while the same 14 with nothing selected give 1. When 52 is also the
        // last taken tile, the result is 3.
        GameVars::selectedTile = c.dragging ? out : nullptr;
        GameVars::lastTakenTile = c.draggingTakenTile ? 52 : -1;
        // Blanks the last alert, so that a silent result compares equal to "" and not to the text
        // of the case before.
        table().showAlert("");
        const int code = c.take ? static_cast<int>(table().canTake()) : static_cast<int>(table().canThrow());
        EXPECT_EQ(code, c.code) << c.what;
        EXPECT_EQ(table().lastAlert(), c.alert) << c.what;
        if (*c.alert) {
            EXPECT_EQ(table().alert().text(), c.alert) << c.what;
        }
        // GameVars is shared state, so the tile must be let go before the next deal.
        GameVars::selectedTile.reset();
    }
}

// Unlike lose(), this takes 52 off the rack alone, so rack and model disagree. The throw is
// refused without an alert, and the same check puts the tile back: the rack holds 15 again.
TEST_F(MoveRulesTest, AMissingTileIsRepairedFromTheModelsCopyAndRefusedSilently) {
    seatedWith15();
    rack().removeTileById(52);  // the model still holds it
    GameVars::playerState = PlayerState::CAN_THROW;
    GameVars::myTurn = true;
    table().showAlert("");
    EXPECT_EQ(table().canThrow(), ThrowingResult::TILE_NOT_TAKEN);
    EXPECT_EQ(table().lastAlert(), "");
    EXPECT_EQ(rack().numberOfTiles(), 15);
}

// A finish with one block laid out per entry, in row 0 from the left, a free slot between blocks.
class FinishTest : public MoveRulesTest {
protected:
    // Returns the hand that completeCheckSignal carried, or nothing if the signal didn't fire,
    // which is how a refusal shows. The slot count runs on over both rows, 12 to a row: with seven
    // pairs and their gaps, four pairs use 12 slots and the fifth starts at row 1, column 0, so no
    // pair is split.
    std::optional<Json> finish(const std::vector<std::vector<int>>& blocks, int finishing = 100) {
        rack().clean();
        int col = 0;
        for (const auto& block : blocks) {
            for (int id : block) {
                EXPECT_TRUE(rack().putTile(std::make_shared<Tile>(id), col / 12, col % 12)) << id;
                ++col;
            }
            ++col;
        }
        std::optional<Json> sent;
        // The handler writes to a local by reference, so the connection must not outlive this
        // call.
        auto c = table().completeCheckSignal.connect([&](const TilePtr& t, const Json& hand) {
            EXPECT_EQ(t->id(), finishing);
            sent = hand;
        });
        table().showAlert("");
        // The finishing tile never lies on the rack beforehand; it goes on the drag layer, as if
        // the player were holding it. Its default id 100 is the second yellow 10, which none of
        // the blocks use.
        auto tile = std::make_shared<Tile>(finishing);
        GameLayers::dragLayer->addChild(tile);
        table().checkComplete(tile);
        return sent;
    }
};

TEST_F(FinishTest, BlocksPassAsSetsOrRunsAndGoOutSortedByColourThenNumber) {
    seatedWith15();
    struct Case {
        const char* what;
        std::vector<std::vector<int>> blocks;
        std::optional<Json> hand;  // none: refused with the alert
    };
    // Tiles are sorted within a block, while the blocks keep their rack order. The 5s 4, 17, 43
    // are red, blue, yellow and go out as 17, 4, 43. A joker is sorted by its own face and not by
    // the gap it fills: 25 is blue 13, so it comes before red 5 and red 7. A 1 may follow 13 but
    // ends the run there.
    const Case cases[] = {
        {"red, blue and yellow 5 go out blue first", {{4, 17, 43}}, Json::parse("[[17,4,43]]")},
        {"11-12-13-1 of one colour", {{10, 11, 12, 0}}, Json::parse("[[0,10,11,12]]")},
        {"12-13-1-2 wraps round", {{11, 12, 0, 1}}, std::nullopt},
        {"a set in four colours", {{4, 17, 30, 43}}, Json::parse("[[17,30,4,43]]")},
        {"a set with a colour twice", {{4, 56, 17}}, std::nullopt},
        {"a lone tile", {{4, 17, 43}, {30}}, std::nullopt},
        {"the two okeys alone", {{25, 77}}, std::nullopt},
        {"5 and 7 with the okey between", {{4, 6, 25}}, Json::parse("[[25,4,6]]")},
        {"two blocks in rack order", {{0, 1, 2}, {17, 30, 43}}, Json::parse("[[0,1,2],[17,30,43]]")},
    };
    for (const auto& c : cases) {
        const auto sent = finish(c.blocks);
        EXPECT_EQ(sent, c.hand) << c.what;
        EXPECT_EQ(table().lastAlert(), c.hand ? "" : "Eliniz bitmiş görünmüyor.") << c.what;
        if (!c.hand) {
            EXPECT_EQ(rack().findTile(100), 0) << c.what << ": the finishing tile went back";
        }
    }
}

TEST_F(FinishTest, AFakeOkeyCountsAsTheOkeyAndTheIndicatorThirteenMakesTheOnesJokers) {
    join(0, 0, Json::array({seat("1001", 0, "Zeynep"), seat("2002", 1, "Ali")}));
    // The number after 13 wraps to 1 in the same colour, so indicator 12 makes both red 1s jokers.
    deal(0, HAND15, 12);  // red 13: the okey is red 1 (0, 52)
    // The fake okey stands for red 1 in a red run 1-2-3; red 1 itself is a joker.
    EXPECT_EQ(finish({{104, 1, 2}}), Json::parse("[[104,1,2]]"));
    EXPECT_EQ(finish({{0, 17, 43}}), Json::parse("[[17,0,43]]")) << "the okey completes a set of 5s";
}

// With isDouble set, blocks of two pass where they are otherwise refused. Ids 52 apart form a
// pair, as 4 and 56 do, and the two okeys 25 and 77 count as one too. Swapping that last pair for
// 9 and 10, red 10 and red 11, is enough to refuse the hand.
TEST_F(FinishTest, AfterGoingDoubleTheHandMustBeSevenPairs) {
    seatedWith15();
    GameVars::isDouble = true;
    const auto sent = finish({{4, 56}, {17, 69}, {30, 82}, {43, 95}, {8, 60}, {21, 73}, {25, 77}});
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->size(), 7u);
    EXPECT_EQ((*sent)[0], Json::parse("[4,56]"));
    EXPECT_FALSE(finish({{4, 56}, {17, 69}, {30, 82}, {43, 95}, {8, 60}, {21, 73}, {9, 10}}));
    EXPECT_EQ(table().lastAlert(), "Eliniz bitmiş görünmüyor.");
}

TEST_F(MoveRulesTest, TheDrawTileDroppedBeforeTheReplyTakesItsFaceWhenTheReplyComes) {
    join(0, 0, Json::array({seat("1001", 0, "Zeynep"), seat("2002", 1, "Ali")}));
    // Seat 1 starts, so the player holds 14 tiles and has to wait for the throw of 60 before the
    // turn comes round and a draw tile is offered.
    deal(1, {0, 13, 26, 39, 4, 17, 30, 43, 8, 21, 34, 47, 63, 104}, 24);
    throwPush(60, 0);
    h.advance(0.5);
    ASSERT_EQ(GameVars::playerState, PlayerState::CAN_TAKE);
    auto draw = table().offeredDrawTile();
    ASSERT_TRUE(draw);
    EXPECT_TRUE(pile(0).getTopmost()->touchable);
    // Reading the requests also empties the list, so this drops what was sent so far and the next
    // comparison sees the take alone.
    requests();

    const auto rackPoint = platform::testing::Harness::centreOf(*GameLayers::istaka);
    ASSERT_TRUE(h.drag(*draw, rackPoint));
    EXPECT_EQ(requests(), (std::vector<Json>{{{"k", "baa"}, {"from", 1}}}));
    EXPECT_EQ(draw->parent(), GameLayers::istaka.get());
    EXPECT_EQ(draw->id(), -1) << "face down until the server names it";
    EXPECT_FALSE(pile(0).getTopmost()->touchable) << "one take a turn";

    // The reply names the tile already lying on the rack: the same object turns from -1 into 56,
    // and no second tile is added, which the count of 15 confirms.
    game().tileTake(testsupport::taken({{"pileCount", 40}, {"from", 1}, {"token", 56}}));
    EXPECT_EQ(draw->id(), 56);
    EXPECT_EQ(GameVars::playerState, PlayerState::CAN_THROW);
    EXPECT_EQ(rack().numberOfTiles(), 15);
}

TEST_F(MoveRulesTest, TheDrawTileDroppedAfterTheReplyShowsItsFaceAtOnce) {
    join(0, 0, Json::array({seat("1001", 0, "Zeynep"), seat("2002", 1, "Ali")}));
    deal(1, {0, 13, 26, 39, 4, 17, 30, 43, 8, 21, 34, 47, 63, 104}, 24);
    throwPush(60, 0);
    h.advance(0.5);
    auto draw = table().offeredDrawTile();
    ASSERT_TRUE(draw);
    // Press, move and release are separate steps here, because the reply has to arrive while the
    // tile is still in the player's hand.
    h.press(platform::testing::Harness::centreOf(*draw));
    h.move(platform::testing::Harness::centreOf(*GameLayers::istaka));
    game().tileTake(testsupport::taken({{"pileCount", 40}, {"from", 1}, {"token", 56}}));
    EXPECT_EQ(draw->id(), 56) << "the dragged draw tile takes its id at the reply";
    h.release(platform::testing::Harness::centreOf(*GameLayers::istaka));
    EXPECT_EQ(draw->parent(), GameLayers::istaka.get());
    // The id was known before the drop, so the tile has nothing left to wait for once it is on the
    // rack.
    EXPECT_FALSE(draw->waitingTake);
    EXPECT_EQ(rack().findTile(56), 0);
}

TEST_F(MoveRulesTest, ATouchOnTheDrawTileOutOfTurnOffersNoTurnAndLeavingDropsTheTile) {
    join(0, 0, Json::array({seat("1001", 0, "Zeynep"), seat("2002", 1, "Ali")}));
    deal(1, {0, 13, 26, 39, 4, 17, 30, 43, 8, 21, 34, 47, 63, 104}, 24);
    throwPush(60, 0);
    h.advance(0.5);
    ASSERT_TRUE(table().offeredDrawTile());
    // The player leaves during the own turn: the draw tile goes with the table.
    game().leaveGame();
    EXPECT_FALSE(table().offeredDrawTile());
    for (int i = 0; i < GameLayers::middleGroupLayer->numChildren(); ++i)
        EXPECT_NE(GameLayers::middleGroupLayer->childAt(i)->name, "drawTile");

    // A refusal for another seat's turn leaves the turn state as it was.
    GameVars::playerState = PlayerState::NOT_MY_TURN;
    // An unnamed tile on the middle layer stands for a draw that was turned down after the turn
    // had passed on. Returning it must neither give the player the turn back nor offer the tile
    // again.
    auto stale = std::make_shared<Tile>(-1);
    GameLayers::middleGroupLayer->addChild(stale);
    table().returnTileBackMid(stale);
    EXPECT_EQ(GameVars::playerState, PlayerState::NOT_MY_TURN);
    EXPECT_FALSE(table().offeredDrawTile());
}

TEST_F(MoveRulesTest, TakingTheLeftTopThenThrowingItIsRefusedAndAnotherTileGoes) {
    join(0, 0, Json::array({seat("1001", 0, "Zeynep"), seat("2002", 1, "Ali")}));
    deal(1, {0, 13, 26, 39, 4, 17, 30, 43, 8, 21, 34, 47, 63, 104}, 24);
    throwPush(60, 0);
    h.advance(0.5);
    requests();
    // Held through the whole test, so the later checks follow one tile object from the pile to the
    // rack and back to the rack after the refused throw.
    auto top = pile(0).getTopmost();
    ASSERT_TRUE(h.drag(*top, platform::testing::Harness::centreOf(*GameLayers::istaka)));
    EXPECT_EQ(requests(), (std::vector<Json>{{{"k", "baa"}, {"from", 0}}}));
    EXPECT_FALSE(table().offeredDrawTile()->touchable) << "one take a turn";
    game().tileTake(testsupport::taken({{"pileCount", 40}, {"from", 0}, {"token", 60}}));
    EXPECT_EQ(GameVars::lastTakenTile, 60);

    // Dropped on the throw area, the taken tile comes back with the alert; another goes.
    const auto throwPoint = platform::testing::Harness::centreOf(*GameLayers::myThrowArea);
    ASSERT_TRUE(h.drag(*top, throwPoint));
    EXPECT_EQ(table().lastAlert(), "Yerden çektiğiniz taşı aynı el içinde atamazsınız.");
    EXPECT_EQ(top->parent(), GameLayers::istaka.get());
    auto other = rack().tileAt(0, 0);
    ASSERT_TRUE(other);
    const int otherId = other->id();
    ASSERT_TRUE(h.drag(*other, throwPoint));
    // An exact match with one request also shows that the refused throw of 60 sent nothing to the
    // server.
    EXPECT_EQ(requests(), (std::vector<Json>{{{"k", "bab"}, {"token", otherId}}}));
    EXPECT_EQ(pile(1).getTopmost(), other);
    // Once another tile has been thrown, the ban on the taken one is lifted.
    EXPECT_EQ(GameVars::lastTakenTile, -1);
}

}  // namespace
}  // namespace okey
