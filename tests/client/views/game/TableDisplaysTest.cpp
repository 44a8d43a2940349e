// What the table shows around the moves, on the real table with its mediator: the seat frames,
// the unread badge, going double, the indicator's reward, the end of a hand and its amounts, the
// notifier's states, the menu while a tile is dragged, gifts and the profile card's seat lists.
#include <gtest/gtest.h>

#include "TableFixture.h"
#include "events/PostEvent.h"
#include "objects/GameEndedInfo.h"
#include "objects/GostergeInfo.h"
#include "platform/ui/Button.h"
#include "constants/PlayerState.h"
#include "support/LogCapture.h"
#include "support/TableMessageBuilders.h"
#include "utils/GiftingUtils.h"
#include "views/game/EndingType.h"
#include "views/game/MenuActions.h"
#include "views/game/NotifierState.h"

namespace okey {
namespace {

using testing::Json;
using testing::seat;
using Harness = platform::testing::Harness;

// Brings the table to a known state through the model, then triggers a display by a model call, an
// event on the context's bus or a call on the view, and reads back texts, visibility and requests.
// requests() also empties the socket's record, so a call whose result is dropped clears what
// earlier steps sent. The loops that play whole hands leave the game, open the login view and run
// two frames before they join again. Chips start at 5000 unless a test gives others, and the deal
// takes the stake of 100.
const std::vector<int> HAND14 = {0, 13, 26, 39, 4, 17, 30, 43, 8, 21, 34, 47, 63, 104};

class TableDisplaysTest : public testing::TableFixture {
protected:
    std::string chipsAt(int ui) { return Harness::text(frame(ui).childByName("frameChips")); }
    // Listeners run inside dispatch, so a test can check the table right after the call with no
    // frame advanced. No model method is called here.
    void post(const char* type, PostEvent::Payload payload = {}) {
        PostEvent e(type, std::move(payload));
        root->context()->bus().dispatch(e);
    }
    static Json threePlayers() {
        return Json::array({seat("1001", 0, "Zeynep"), seat("2002", 1, "Ali"), seat("3003", 2, "Banu")});
    }
    // The winner's "bae" push as the model passes it on.
    void endHand(const Json& winner, double cost, int count, bool isDouble, bool riskWon, double risk) {
        // winnerChips stays 0 while the frames are expected to show thousands: the amounts come
        // from the cost, the player count and the risk, applied to what a frame already shows.
        const Json m = {{"k", "bae"},       {"result", 0},          {"playerCount", count},
                        {"gameCost", cost}, {"isDouble", isDouble}, {"riskWon", riskWon},
                        {"thrownTile", 56}, {"riskAmount", risk},   {"winnerChips", 0}};
        post(PostEvent::GAME_ENDED, GameCompleteMsg::parse(m).ended(winner));
    }
};

TEST_F(TableDisplaysTest, SeatFramesShowShortNamesChipsAndTheEmptySeat) {
    struct Case {
        const char* name;
        const char* shown;
    };
    // Shown names fit in nine characters. Several words become the first word and the last word's
    // initial, and "Zeynep A." is exactly nine. If that is too long, seven letters and two dots
    // are shown. Letters are counted, not bytes: "Şükriyeli" takes eleven bytes in UTF-8 and is
    // still kept whole.
    const Case cases[] = {
        {"Zeynep Nur Aydınoğlulları", "Zeynep A."},
        {"Abdurrahman Kahramanoğlu", "Abdurra.."},  // "Abdurrahman K." has 14 characters
        {"Ali Veli Kaya", "Ali K."},
        {"Ayşegül", "Ayşegül"},
        {"Şükriyeli", "Şükriyeli"},  // nine letters stay whole
    };
    for (const auto& c : cases) {
        // Each pass joins over the table that is still open, so the frames must replace the last
        // name. After the loop the last join stands: 900 chips at position 0, 1200 at position 2,
        // nobody at 1.
        join(0, 0, Json::array({seat("1001", 0, c.name, 900), seat("2002", 2, "Ali", 1200)}));
        EXPECT_EQ(nameAt(0), c.shown) << c.name;
    }
    EXPECT_EQ(chipsAt(0), "$900");
    EXPECT_EQ(nameAt(1), "BOŞ");
    EXPECT_EQ(chipsAt(1), "$0");
    frame(0).updateBalance(-500);
    EXPECT_EQ(chipsAt(0), "$400");
    // An empty seat ignores both a change and a set amount, so its text stays at $0.
    frame(1).updateBalance(-500);
    frame(1).setChips(100);
    EXPECT_EQ(chipsAt(1), "$0");
    requests();
    ASSERT_TRUE(h.tap(*frame(1).childByName("frameBg")));
    EXPECT_TRUE(requests().empty()) << "a touch on an empty seat asks for nothing";
    ASSERT_TRUE(h.tap(*frame(2).childByName("frameBg")));
    EXPECT_EQ(requests(), (std::vector<Json>{{{"k", "aas"}, {"uid", "2002"}}}));
    frame(0).updateProgress(1);
    EXPECT_EQ(frame(0).ring().currentFrame(), frame(0).ring().numFrames() - 1);
    EXPECT_EQ(frame(0).ring().numFrames(), 90);
    // 0 divided by 0 gives NaN, and converting that to an integer frame number is undefined in
    // C++, so it has to be caught and shown as frame 0.
    frame(0).updateProgress(std::nan(""));
    EXPECT_EQ(frame(0).ring().currentFrame(), 0);
}

TEST_F(TableDisplaysTest, AWatcherSeesSitButtonsBetweenHandsOnly) {
    join(-1, 0, Json::array({seat("2002", 0, "Ali"), seat("3003", 1, "Banu")}));
    EXPECT_TRUE(h.shown(frame(2).childByName("frameSit")));
    EXPECT_TRUE(h.shown(frame(3).childByName("frameSit")));
    EXPECT_FALSE(h.shown(frame(0).childByName("frameSit")));
    EXPECT_EQ(table().notifier->state(), NotifierState::NOT_SITTING);
    // A watcher is dealt no tiles, yet the running hand must still hide the sit buttons.
    deal(0, {}, 24);
    for (int u = 0; u < 4; ++u) EXPECT_FALSE(h.shown(frame(u).childByName("frameSit"))) << u;
}

TEST_F(TableDisplaysTest, UnreadBadgeDoubleAndTheIndicatorsReward) {
    join(0, 0, testing::TableFixture::fourPlayers());
    deal(0, {0, 13, 26, 39, 4, 17, 30, 43, 8, 21, 34, 47, 63, 104, 52}, 24);
    // Counts above 99 are shown as 99, and a count of 0 keeps the badge in view.
    table().hasUnread(150);
    EXPECT_EQ(table().unreadBadge().countField().text(), "99");
    table().hasUnread(0);
    EXPECT_TRUE(table().unreadBadge().visible);

    post(PostEvent::WENT_DOUBLE, 2);
    EXPECT_EQ(table().alert().text(), "Banu E. çifte gidiyor.");
    EXPECT_TRUE(frame(2).childByName("frameDouble")->visible);
    EXPECT_TRUE(h.shown(&table().doubleButton()));
    post(PostEvent::WENT_DOUBLE, 0);
    EXPECT_FALSE(h.shown(&table().doubleButton()));
    EXPECT_TRUE(h.shown(&table().thrownTilesButton()));
    ASSERT_TRUE(h.tap(table().thrownTilesButton()));
    ASSERT_TRUE(table().thrownTilesViewer());
    EXPECT_TRUE(h.shown(table().thrownTilesViewer()));

    // Seat 1 shows the indicator for 50: the three others pay it.
    post(PostEvent::SHOW_GOSTERGE, GostergeInfo{1, true, 50, 0});
    EXPECT_EQ(chipsAt(1), "$5,050");  // 5000 - 100 stake + 3 x 50
    EXPECT_EQ(chipsAt(0), "$4,850");
    EXPECT_EQ(chipsAt(3), "$4,850");
    EXPECT_EQ(table().alert().text(), "Ali Veli gösterge yaptı ve $50 Çip kazandı.");
    EXPECT_EQ(GameLayers::middleGroupLayer->childByName("gostergeWiggleHolder")->asSprite()->numChildren(), 1);
    // The indicator's picture has to remove itself within 2.5 s, or the next one would be added
    // beside it.
    h.advance(2.5);
    EXPECT_EQ(GameLayers::middleGroupLayer->childByName("gostergeWiggleHolder")->asSprite()->numChildren(), 0);
}

TEST_F(TableDisplaysTest, TheHandsEndPaysTheWinnerAndThePotByHowItWasWon) {
    struct Case {
        bool isDouble, riskWon;
        const char *winner, *others;
        int type;
    };
    // The look depends on the pot first: a double hand without it is NORMAL, with it DOUBLE, and
    // the pot without a double is OKEY. The losers pay the pot on top of the stake, 5000 - 100 -
    // 50 = $4,850, and stay at $4,900 when it is not won.
    const Case cases[] = {
        // 5000 less the stake, then 3 x 100 (+ 2 x 50 for the pot) to the winner.
        {true, true, "$5,300", "$4,850", EndingType::DOUBLE},
        {false, true, "$5,300", "$4,850", EndingType::OKEY},
        {true, false, "$5,200", "$4,900", EndingType::NORMAL},
    };
    for (const auto& c : cases) {
        join(0, 0, threePlayers());
        deal(1, HAND14, 24);
        endHand(seat("2002", 1, "Ali"), 100, 3, c.isDouble, c.riskWon, 50);
        EXPECT_TRUE(table().ending());
        EXPECT_EQ(chipsAt(1), c.winner);
        EXPECT_EQ(chipsAt(0), c.others);
        EXPECT_EQ(chipsAt(2), c.others);
        EXPECT_EQ(table()._endingAnim->typeText(), EndingType::look(c.type).other);
        // Departures during the display leave the notifier alone.
        const int stateBefore = table().notifier->state();
        table().updateNotifier(1);
        EXPECT_EQ(table().notifier->state(), stateBefore);
        h.advance(EndingAnim::TOTAL + 0.5);
        EXPECT_FALSE(table().ending());
        EXPECT_TRUE(table().notifier->isPostGame()) << "the pause before the next hand runs";
        EXPECT_EQ(GameLayers::istaka->numberOfTiles(), 0);
        game().leaveGame();
        ViewManager::instance().openView(ViewKeys::LOGIN);
        h.advanceFrames(2);
    }
}

TEST_F(TableDisplaysTest, AWinnerWhoLeftEndsTheDisplayAtOnce) {
    join(0, 0, threePlayers());
    deal(1, HAND14, 24);
    // No frame here belongs to uid 9009, so there is no winner to show. No time is advanced before
    // the checks: the pause must begin within the same call.
    endHand(seat("9009", 3, "Gone"), 100, 3, false, false, 0);
    EXPECT_FALSE(table().ending());
    EXPECT_TRUE(table().notifier->isPostGame());
}

TEST_F(TableDisplaysTest, LeavingDuringTheEndOfHandLeavesNothingForTheNextTable) {
    join(0, 0, threePlayers());
    deal(1, HAND14, 24);
    endHand(seat("2002", 1, "Ali"), 100, 3, false, false, 0);
    ASSERT_TRUE(table().ending());
    // Leaves while the panel is still running; if it went on, its end would act on whatever table
    // is open by then.
    game().leaveGame();
    ViewManager::instance().openView(ViewKeys::LOGIN);
    h.advanceFrames(2);
    EXPECT_FALSE(table()._endingAnim->running());

    // At the next table the player owns it and another sits down: the start button is there.
    join(0, 0, Json::array({seat("1001", 0, "Zeynep")}));
    EXPECT_FALSE(table().ending());
    EXPECT_EQ(table().notifier->state(), NotifierState::WAITING_PLAYERS);
    game().playerSit(testsupport::seated(seat("5005", 2, "Derya")));
    h.advanceFrames(1);
    EXPECT_EQ(table().notifier->state(), NotifierState::CAN_START_GAME);
    requests();
    h.advance(1);  // the notifier takes no touch while it shakes
    ASSERT_TRUE(h.tap(*table().notifier->startButton()));
    EXPECT_EQ(requests(), (std::vector<Json>{{{"k", "aah"}}}));
}

// The next hand can be dealt before the table has shown the last one's end: after a reconnect
// that found the hand over, or by the server during the pause after a hand.
TEST_F(TableDisplaysTest, ANewHandStartsFromACleanTableWhateverEndedTheLastOne) {
    struct Case {
        const char* what;
        double pauseBeforeDeal;  // < 0: no end of hand shown at all
    };
    // A negative pause skips gameEnded altogether, so the model still has a hand running when the
    // next deal arrives. With 2, the deal comes two seconds after the ending display's full
    // length, inside the pause.
    const Case cases[] = {{"dealt with no end shown", -1}, {"dealt during the pause", 2}};
    for (const auto& c : cases) {
        testsupport::LogCapture log;
        join(0, 0, Json::array({seat("1001", 0, "Zeynep"), seat("2002", 1, "Ali")}));
        deal(0, {0, 13, 26, 39, 4, 17, 30, 43, 8, 21, 34, 47, 63, 104, 52}, 24);
        // Together with the tap below this leaves three traces for the next deal to clear: the
        // double mark, the thrown tiles button and its open viewer.
        post(PostEvent::WENT_DOUBLE, 0);
        ASSERT_TRUE(h.tap(table().thrownTilesButton()));
        if (c.pauseBeforeDeal >= 0) {
            game().gameEnded(testsupport::completed({{"hand", Json::array()},
                                                     {"double", false},
                                                     {"playerCount", 2},
                                                     {"winnerChips", 0},
                                                     {"gameCost", 100},
                                                     {"isDouble", false},
                                                     {"riskWon", false},
                                                     {"thrownTile", 52},
                                                     {"riskAmount", 0}}));
            h.advance(EndingAnim::TOTAL + c.pauseBeforeDeal);
            ASSERT_TRUE(table().notifier->isPostGame()) << c.what;
        }
        requests();
        deal(1, HAND14, 24);
        EXPECT_FALSE(frame(0).childByName("frameDouble")->visible) << c.what;
        EXPECT_FALSE(h.shown(&table().thrownTilesButton())) << c.what;
        EXPECT_FALSE(table().thrownTilesViewer() && h.shown(table().thrownTilesViewer())) << c.what;
        EXPECT_TRUE(h.shown(&table().doubleButton())) << c.what;
        EXPECT_FALSE(h.shown(table().notifier.get())) << c.what;
        // Nothing of the last hand's pause comes back during this one.
        h.advance(Notifier::POST_GAME_SECONDS + 1);
        // The time advanced is longer than the whole pause, so a countdown left over from the last
        // hand would have run out by now.
        EXPECT_FALSE(table().notifier->isPostGame()) << c.what;
        EXPECT_FALSE(log.contains("Entered updateState in gameActive")) << c.what;
        EXPECT_FALSE(h.shown(table().notifier.get())) << c.what;
        // Fourteen means the old fifteen tiles were taken off before the new ones were laid.
        EXPECT_EQ(GameLayers::istaka->numberOfTiles(), 14) << c.what;
        // Other requests may go out while the hand runs; what must be absent is the start request.
        for (const auto& m : requests()) EXPECT_NE(m.value("k", ""), "aah") << c.what;
        game().leaveGame();
        ViewManager::instance().openView(ViewKeys::LOGIN);
        h.advanceFrames(2);
    }
}

TEST_F(TableDisplaysTest, AnEmptyDeckEndsTheHandWithNoWinnerAndBringsTheNotifierBack) {
    join(0, 0, Json::array({seat("1001", 0, "Zeynep"), seat("2002", 1, "Ali")}));
    deal(1, HAND14, 24);
    post(PostEvent::WENT_DOUBLE, 0);
    // One tile is left in the deck and the turn passes to the player. The two asserts below make
    // sure a draw tile is really on offer, so its later absence proves something.
    throwPush(70, 0, 1);
    h.advance(0.5);
    ASSERT_EQ(GameVars::playerState, PlayerState::CAN_TAKE);
    ASSERT_TRUE(table().offeredDrawTile());
    requests();
    throwPush(71, 1, 0);  // the deck's last tile: the model ends the hand
    h.advanceFrames(1);
    // A single frame has to be enough to clear the table: with no winner there is no ending
    // display to wait for.
    EXPECT_FALSE(game().gameActive());
    EXPECT_EQ(GameLayers::istaka->numberOfTiles(), 0);
    EXPECT_FALSE(table().offeredDrawTile());
    for (int k = 0; k < 4; ++k) EXPECT_EQ(pile(k).count(), 0) << "pile " << k;
    EXPECT_FALSE(h.shown(&table().doubleButton()));
    EXPECT_FALSE(h.shown(&table().thrownTilesButton()));
    EXPECT_FALSE(frame(0).childByName("frameDouble")->visible);
    EXPECT_FALSE(frame(0).active());
    EXPECT_FALSE(frame(1).active());
    EXPECT_TRUE(h.shown(table().notifier.get()));
    EXPECT_TRUE(table().notifier->isPostGame());
    EXPECT_EQ(requests(), (std::vector<Json>{{{"k", "aak"}}}));
    // After the pause the notifier moves on by itself. The player owns the table and Ali is still
    // seated, so the start button works.
    h.advance(Notifier::POST_GAME_SECONDS + 1.5);
    EXPECT_EQ(table().notifier->text(), "OYUNU BAŞLAT");
    EXPECT_TRUE(table().notifier->startButton()->isEnabled());
}

TEST_F(TableDisplaysTest, FourPlayersStartTheAutomaticStartAndASecureTableOfThreeCannotStart) {
    join(0, 0, testing::TableFixture::fourPlayers());
    EXPECT_EQ(table().notifier->state(), NotifierState::CAN_START_GAME);
    EXPECT_TRUE(table().notifier->isAuto());
    game().leaveGame();
    ViewManager::instance().openView(ViewKeys::LOGIN);
    h.advanceFrames(2);
    // The last argument makes the table secure. Two players are enough to start an ordinary table,
    // but here even three leave the button disabled.
    join(0, 0, threePlayers(), false, true, true);
    table().updateGameSettings(100, 20, false, true, 1, 0, true);
    table().updateNotifier(3);
    EXPECT_FALSE(table().notifier->startButton()->isEnabled());
    EXPECT_FALSE(table().notifier->isAuto());
}

TEST_F(TableDisplaysTest, TheMenuIgnoresClicksWhileATileIsDraggedAndLeavesOtherwise) {
    join(0, 0, threePlayers());
    requests();
    auto dragged = std::make_shared<Tile>(5);
    GameLayers::dragLayer->addChild(dragged);
    GameVars::selectedTile = dragged;
    table().menu().clickSignal.emit(MenuActions::LEAVE);
    EXPECT_TRUE(requests().empty());
    // A tile that left the display with its drag no longer holds the menu up.
    dragged->removeFromParent();
    // The test does not reset selectedTile and still owns the tile, so the menu has to check
    // whether the tile is on the display, not just whether one is selected.
    table().menu().clickSignal.emit(MenuActions::LEAVE);
    EXPECT_EQ(requests(), (std::vector<Json>{{{"k", "aag"}}}));
}

TEST_F(TableDisplaysTest, ReportingUsersAndSittingPlayersFollowTheScreenSeats) {
    join(0, 0, Json::array({seat("1001", 0, "Zeynep"), seat("3003", 2, "Banu")}));
    // The two lists treat free seats differently. The reporting one keeps four places and fills
    // the free ones with empty strings; the sitting one leaves them out, so its index 1 holds
    // position 2 and an index must not be read as a position.
    EXPECT_EQ(table().formReportingUsers(), (std::array<std::string, 4>{"1001", "", "3003", ""}));
    const auto sitting = table().getSittingPlayers();
    ASSERT_EQ(sitting.size(), 2u);
    EXPECT_EQ(sitting[1].uid, "3003");
    EXPECT_EQ(sitting[1].pos, 2);
}

TEST_F(TableDisplaysTest, AGiftWithoutAPictureChangesNoChipsAndOneWithAPictureFlies) {
    join(0, 0, threePlayers());
    GiftingUtils::instance().init(Json::parse(
        R"([{"id": 1, "cost": 30, "className": "gift_nonesuch"}, {"id": 2, "cost": 40, "className": "gift_rose"}])"));
    table().giftSent(1, "1001", "2002");
    EXPECT_EQ(chipsAt(0), "$5,000");
    // The sender pays at once, before the picture lands: 5000 - 40 = 4960. No hand was dealt, so
    // no stake is missing from the amount.
    table().giftSent(2, "1001", "2002");
    EXPECT_EQ(chipsAt(0), "$4,960");
    h.advance(1.2);
    EXPECT_EQ(frame(1).giftContainer().numChildren(), 1);
    // The catalogue lives in a singleton that TableFixture's TearDown does not reset itself; left
    // filled, it could reach later tests.
    GiftingUtils::instance().reset();
}

}  // namespace
}  // namespace okey
