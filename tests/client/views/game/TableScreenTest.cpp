// The table screen's shell opened from the game model: frames at their screen seats from every
// seat and while watching, the deal, throws landing from each seat, the restore after a
// reconnect, the info line, and bad seats and tiles.
#include <gtest/gtest.h>

#include "TableFixture.h"
#include "game/AnimTile.h"
#include "objects/RestoredGame.h"
#include "platform/ui/Button.h"
#include "utils/ScreenUtils.h"
#include "views/game/TileFlights.h"
#include "support/TableMessageBuilders.h"

namespace okey {
namespace {

using testing::Json;
using testing::seat;
using Harness = platform::testing::Harness;

// Drives the table screen through the game model and reads back what it displays: names, piles,
// rack, rings and texts. Much of it rests on turning server seats into screen seats, counted 0
// bottom, 1 right, 2 top, 3 left. The bottom belongs to the player's own seat, or to the owner's
// for a watcher, and server seat s stands at (s - bottom + 4) % 4. A thrown tile goes to the pile
// of the screen seat that plays next. One table view serves repeated joins, so loops open the
// login view between cases to close it.
class TableScreenTest : public testing::TableFixture {};

TEST_F(TableScreenTest, FramesStandAtTheirScreenSeatsFromEverySeatAndWhileWatching) {
    // Names by screen seat 0 (bottom), 1 (right), 2 (top), 3 (left).
    struct Case {
        int myPos, ownerPos;
        std::array<const char*, 4> names;
    };
    const Case cases[] = {
        {0, 0, {"Zeynep A.", "Ali V.", "Banu E.", "Cem K."}},  {1, 0, {"Ali V.", "Banu E.", "Cem K.", "Zeynep A."}},
        {2, 0, {"Banu E.", "Cem K.", "Zeynep A.", "Ali V."}},  {3, 0, {"Cem K.", "Zeynep A.", "Ali V.", "Banu E."}},
        {-1, 1, {"Ali V.", "Banu E.", "Cem K.", "Zeynep A."}},  // a watcher sees the owner at the bottom
    };
    for (const auto& c : cases) {
        join(c.myPos, c.ownerPos, fourPlayers());
        // The owner is seat 0's Zeynep, or seat 1's Ali for the watcher: the one frame marked owner.
        const std::string owner = c.ownerPos == 0 ? "Zeynep A." : "Ali V.";
        for (int u = 0; u < 4; ++u) {
            EXPECT_EQ(nameAt(u), c.names[u]) << "own seat " << c.myPos << ", screen " << u;
            EXPECT_EQ(frame(u).isOwner(), nameAt(u) == owner) << "own seat " << c.myPos << ", screen " << u;
        }
        ViewManager::instance().openView(ViewKeys::LOGIN);  // the table leaves the display
        h.advanceFrames(2);
    }
}

TEST_F(TableScreenTest, AWatcherFollowsAnOwnerWhoLeavesAndSitsWhereTheFrameShows) {
    // With the owner's seat 1 at the bottom, Ayla's seat 0 comes out at (0 - 1 + 4) % 4 = 3, the
    // left, and the empty seat 3 at 2, the top.
    join(-1, 1, Json::array({seat("1001x", 0, "Ayla"), seat("2002", 1, "Berk"), seat("3003", 2, "Can")}));
    EXPECT_EQ(nameAt(0), "Berk");
    EXPECT_EQ(nameAt(3), "Ayla");
    EXPECT_EQ(nameAt(2), "BOŞ");
    EXPECT_TRUE(frame(2).childByName("frameSit")->visible) << "a watcher may sit on an empty seat";

    // The owner leaves; the new owner (seat 2) is the watcher's bottom seat from now on.
    game().playerLeft(1, "3003");
    h.advanceFrames(1);
    EXPECT_EQ(nameAt(0), "Can");
    EXPECT_EQ(nameAt(2), "Ayla");
    EXPECT_EQ(nameAt(3), "BOŞ");
    EXPECT_EQ(nameAt(1), "BOŞ");
    EXPECT_EQ(table().getSittingPlayers().size(), 2u);

    // The sit button of the right frame (server seat 3 from the new owner's seat 2) asks for seat 3.
    requests();
    ASSERT_TRUE(h.tap(*frame(1).childByName("frameSit")));
    // The request carries the server's seat and not the screen's: screen seat 1 counted from
    // bottom seat 2 is 2 + 1 = 3. Sending the 1 would ask for the wrong chair.
    EXPECT_EQ(requests(), (std::vector<Json>{{{"k", "aam"}, {"pos", 3}}}));
}

TEST_F(TableScreenTest, TheDealFillsTheRackIndicatorAndDeckCount) {
    join(0, 0, fourPlayers());
    deal(0, {0, 13, 26, 39, 4, 17, 30, 43, 8, 21, 34, 47, 63, 104, 52});
    EXPECT_EQ(GameLayers::istaka->numberOfTiles(), 15);
    // Checked with an assert because the next line reads child 0 and casts it to a Tile without a
    // test.
    ASSERT_EQ(table().gostergeHolder().numChildren(), 1);
    EXPECT_EQ(static_cast<Tile*>(table().gostergeHolder().childAt(0))->id(), 11);
    // A set has 106 tiles. The starter's 15, three hands of 14 and the indicator take 58 of them,
    // which leaves 48.
    EXPECT_EQ(Harness::text(&table().countText()), "48");
    EXPECT_TRUE(frame(0).active()) << "the starter's ring runs";
    EXPECT_FALSE(frame(1).active());
    EXPECT_TRUE(h.shown(&table().doubleButton()));
    for (int k = 0; k < 4; ++k) EXPECT_TRUE(pile(k).visible);
}

TEST_F(TableScreenTest, EachSeatsThrowLandsOnThePileOfTheSeatThatPlaysNext) {
    join(0, 0, fourPlayers());
    deal(0, {0, 13, 26, 39, 4, 17, 30, 43, 8, 21, 34, 47, 63, 104, 52});

    // The player's throw lies on pile 1 at the drop; the server confirms it.
    auto own = GameLayers::istaka->removeTileById(4);
    ASSERT_TRUE(own);
    table().throwTile(own);
    throwPush(4, 1);
    EXPECT_EQ(pile(1).count(), 1);

    // Right, top and left seats throw; each flight lands on the next seat's pile, ending where
    // the pile's top tile stands.
    throwPush(60, 2);
    h.advance(TileFlights::THROW_TIME * 0.98);
    ASSERT_EQ(GameLayers::animateLayer->numChildren(), 1);
    const auto* flying = GameLayers::animateLayer->childAt(0);
    EXPECT_NEAR(flying->x, pile(2).topPlace().x, du(1));
    EXPECT_NEAR(flying->y, pile(2).topPlace().y, du(1));
    h.advance(0.5);
    throwPush(61, 3);
    h.advance(0.5);
    throwPush(62, 0);
    h.advance(0.5);
    ASSERT_EQ(pile(2).count(), 1);
    EXPECT_EQ(pile(2).getTopmost()->id(), 60);
    ASSERT_EQ(pile(3).count(), 1);
    EXPECT_EQ(pile(3).getTopmost()->id(), 61);
    ASSERT_EQ(pile(0).count(), 1);
    EXPECT_EQ(pile(0).getTopmost()->id(), 62);
    EXPECT_FLOAT_EQ(pile(0).getTopmost()->scaleX, Pile::TOP_SCALE);
    EXPECT_TRUE(pile(0).getTopmost()->touchable) << "the player's turn: the take pile's top answers touch";
    EXPECT_FALSE(pile(2).getTopmost()->touchable);
    EXPECT_EQ(GameVars::playerState, PlayerState::CAN_TAKE);
    ASSERT_TRUE(table().offeredDrawTile());
    EXPECT_EQ(table().offeredDrawTile()->parent(), GameLayers::middleGroupLayer.get());
    ASSERT_TRUE(table().thrownTiles());
    EXPECT_EQ(*table().thrownTiles(), (std::vector<int>{4, 60, 61, 62}));
    EXPECT_TRUE(frame(0).active());
}

TEST_F(TableScreenTest, AThrowStartedDuringAnotherFlightLandsBothAndATakeLiftsTheRightTile) {
    join(1, 0, fourPlayers());
    deal(2, {1, 14, 27, 40, 5, 18, 31, 44, 9, 22, 35, 48, 60, 73});
    // Seat 2 (screen 1) throws to seat 3 (screen 2): the flight is cut short by the next throw.
    throwPush(70, 3);
    h.advance(0.1);
    throwPush(71, 0);
    h.advance(0.05);
    EXPECT_EQ(pile(2).count(), 1) << "the earlier flight landed at once";
    // Seat 0 takes what seat 3 threw while the flight to its pile is still running.
    game().tileTake(testsupport::taken({{"pileCount", 40}, {"from", 0}}));
    h.advance(0.6);
    EXPECT_EQ(pile(3).count(), 0) << "the thrown tile was taken, not the one beneath";
}

TEST_F(TableScreenTest, AReconnectRestoresTheGroundAndADepartedThrowersListLiesBeneath) {
    join(0, 0, fourPlayers());
    deal(1, {0, 13, 26, 39, 4, 17, 30, 43, 8, 21, 34, 47, 63, 104});
    // Seat 3 (the left neighbour) has left: its list and seat 2's both go to pile 0.
    const Json reply = {{"k", "raa"},
                        {"result", 0},
                        {"inGame", true},
                        {"gameId", 7001},
                        {"uGameId", "h-1"},
                        {"players", {seat("1001", 0, "Zeynep"), seat("2002", 1, "Ali"), seat("3003", 2, "Banu")}},
                        {"spectators", Json::array()},
                        {"ownerPos", 0},
                        {"myPos", 0},
                        {"active", true},
                        {"myHand", {0, 13, 26, 39, 4, 17, 30, 43, 8, 21, 34, 47, 63, 104}},
                        {"isDouble", false},
                        {"pileCount", 30},
                        {"currentTurn", 2},
                        {"timeLeft", 12},
                        {"ground", {{5, 6}, {7}, {8, 9, 10}, {11, 12}}},
                        {"gosterge", 24}};
    auto restored = ReconnectMsg::parse(reply).game;
    ASSERT_TRUE(restored);
    RestoredGame& r = *restored;
    game().restoreGame(r);
    h.advanceFrames(1);
    ASSERT_EQ(pile(1).count(), 2);
    EXPECT_EQ(pile(1).getTopmost()->id(), 6);
    ASSERT_EQ(pile(2).count(), 1);
    ASSERT_EQ(pile(0).count(), 5);
    EXPECT_EQ(pile(0).getTopmost()->id(), 10) << "the seated thrower's last tile is the one to take";
    EXPECT_FLOAT_EQ(pile(0).getTopmost()->scaleX, Pile::TOP_SCALE);
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(pile(0).childAt(i)->visible) << "a restored pile shows every tile";
    EXPECT_TRUE(frame(2).active()) << "the ring moves to the seat to play";
}

TEST_F(TableScreenTest, TheInfoLineShowsCostPotAndOptions) {
    struct Case {
        double cost;
        // The order here is the order of the words in the line, joined by " - ", and a case with
        // no option shows an empty text. Join and updateGameSettings take quick before gostergeli,
        // so keep the two apart when adding a case.
        bool gostergeli, quick, secure;
        const char *costText, *options;
    };
    const Case cases[] = {
        {1000000, true, true, true, "1.00M+", "Göstergeli - Seri - 2/4 Kişi"},
        {999999, false, false, false, "999,999", ""},
        {500, false, true, false, "500", "Seri"},
    };
    for (const auto& c : cases) {
        table();  // made on first use
        join(0, 0, Json::array({seat("1001", 0, "Zeynep"), seat("2002", 1, "Ali")}), c.quick, c.gostergeli, c.secure);
        table().updateGameSettings(c.cost, 20, c.quick, c.gostergeli, 1, 0, c.secure);
        EXPECT_EQ(Harness::text(&table().costText()), c.costText);
        EXPECT_EQ(Harness::text(&table().optionsText()), c.options);
    }
    // The pot is every seated player's share, and follows departures.
    table().updateRiskAmount(20, 2);
    EXPECT_EQ(Harness::text(&table().potText()), "40");
}

TEST_F(TableScreenTest, OpeningTheTableAgainBuildsNothingAndRegistersNothingAgain) {
    join(0, 0, fourPlayers());
    auto* first = table().frameAt(0);
    auto registered = GameLayers::game;
    // Holding the layer keeps it alive, so a rebuilt one could not reuse its address and pass as
    // the same. The four children further down show that no second set of frames was added.
    auto layer = GameLayers::frameLayer;
    ViewManager::instance().openView(ViewKeys::LOGIN);
    h.advanceFrames(2);
    EXPECT_NE(nameAt(0), "Zeynep A.") << "a closed table shows nothing of its players";
    join(0, 0, fourPlayers());
    EXPECT_EQ(table().frameAt(0), first);
    EXPECT_EQ(GameLayers::game, registered);
    EXPECT_EQ(GameLayers::frameLayer, layer);
    EXPECT_EQ(GameLayers::frameLayer->numChildren(), 4);
    EXPECT_EQ(nameAt(0), "Zeynep A.");
}

TEST_F(TableScreenTest, TheDragLayerCoversTheVisibleScreenWithOrWithoutATile) {
    join(0, 0, fourPlayers());
    const auto s = screen();
    const auto empty = GameLayers::dragLayer->bounds(nullptr);
    EXPECT_FLOAT_EQ(empty.x, s.left());
    EXPECT_FLOAT_EQ(empty.y, s.top());
    EXPECT_FLOAT_EQ(empty.width, s.width);
    EXPECT_FLOAT_EQ(empty.height, du(640));
    // The area sizes the layer only: a touch on the empty layer reaches what lies beneath.
    EXPECT_EQ(GameLayers::dragLayer->hitTest({10, 10}), nullptr);
}

TEST_F(TableScreenTest, PileVisibilityFollowsTheSeatedPlayersAtTheHandsStart) {
    struct Case {
        std::vector<int> seats;
        std::array<bool, 4> visible;
    };
    // Piles 0 and 1, where the player takes and throws, show in each case. Pile 2 goes with the
    // right seat and pile 3 with the left: with seats 0 and 2 alone, both are hidden.
    const Case cases[] = {
        {{0, 1, 2, 3}, {true, true, true, true}},
        {{0, 2, 3}, {true, true, false, true}},  // right seat empty
        {{0, 1, 2}, {true, true, true, false}},  // left seat empty
        {{0, 2}, {true, true, false, false}},
    };
    for (const auto& c : cases) {
        Json players = Json::array();
        for (int s : c.seats) players.push_back(seat(std::to_string(1001 + s), s, "P" + std::to_string(s)));
        join(0, 0, players);
        deal(0, {0, 13, 26, 39, 4, 17, 30, 43, 8, 21, 34, 47, 63, 104, 52});
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(pile(k).visible, c.visible[k]) << c.seats.size() << " players, pile " << k;
        // Once a hand is on, an empty seat has no frame at all.
        for (int u = 0; u < 4; ++u) EXPECT_EQ(frame(u).visible, !frame(u).isEmpty());
        // The model leaves before the view closes, so the next case starts from an empty table and
        // not from this one's players.
        game().leaveGame();
        ViewManager::instance().openView(ViewKeys::LOGIN);
        h.advanceFrames(2);
    }
}

TEST_F(TableScreenTest, ADepartureDuringAHandHidesTheFrameAndBetweenHandsLeavesItEmpty) {
    join(0, 0, fourPlayers());
    // No hand is on yet, so the frame stays and offers the free seat. The same departure after the
    // deal hides the frame.
    game().playerLeft(2, "1001");
    h.advanceFrames(1);
    EXPECT_TRUE(frame(2).visible);
    EXPECT_EQ(nameAt(2), "BOŞ");
    deal(0, {0, 13, 26, 39, 4, 17, 30, 43, 8, 21, 34, 47, 63, 104, 52});
    game().playerLeft(3, "1001");
    h.advanceFrames(1);
    EXPECT_FALSE(frame(3).visible);
}

TEST_F(TableScreenTest, BadSeatsTilesAndGroundsFromTheServerAreDropped) {
    join(0, 0, fourPlayers());
    deal(0, {0, 13, 26, 39, 4, 17, 30, 43, 8, 21, 34, 47, 63, 104, 52});
    auto& v = table();
    v.addTileToPile(std::make_shared<Tile>(5), 7, 9, true);
    v.addTileToPile(std::make_shared<Tile>(5), -3, 2, true);  // lands at once without a seat to fly from
    EXPECT_EQ(pile(2).count(), 1);
    v.tileTakenFrom(-1, 2);
    v.tileTakenFrom(2, 12);
    v.tileTakenFromMidBy(-4);
    v.turnChanged(-7, false);
    v.playerLeft(9, true);
    v.updateDoubleStatus(5, false);
    v.showBalloon("merhaba", 8);
    v.restoreGroundTiles({{1}, {2}, {3}}, 0, 0, game().seats());
    v.restoreGroundTiles({{1, 500, -2}, {}, {}, {}}, 0, 0, game().seats());
    EXPECT_EQ(pile(1).count(), 1) << "ids outside the tile range are left out";
    throwPush(300, 1);
    game().tileThrow(testsupport::thrown({{"token", 5}, {"nextPos", 11}}));
    EXPECT_EQ(v.uiSeat(-1), -1);
    EXPECT_EQ(v.uiSeat(4), -1);
    for (int u = 0; u < 4; ++u) EXPECT_TRUE(frame(u).visible);
}

}  // namespace
}  // namespace okey
