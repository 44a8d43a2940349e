// The table's mediator on the app's context: the turn timer (lengthened by takes, running on in
// the background, the idle check when it runs out), leaving, the seat taps, the pings before the
// first hand, the watcher's dialog and the table left alone.
#include <gtest/gtest.h>

#include "TableFixture.h"
#include "events/AppEvent.h"
#include "events/PostEvent.h"
#include "models/User.h"
#include "objects/ChatMessage.h"
#include "objects/GameEndedInfo.h"
#include "objects/GostergeInfo.h"
#include "views/game/ChatBalloon.h"
#include "views/game/VGameMediator.h"

namespace okey {
namespace {

using testing::Json;
using testing::seat;
using Harness = platform::testing::Harness;

// Drives the table's mediator with model calls, events on the bus and advanced time, and judges it
// by the messages on the recording socket, the dialogs and the frames. The two ways to read the
// socket differ: requests() returns the messages without the pings and empties the record, while
// sent() counts one kind, pings included, and empties nothing. A count that should cover just one
// phase of a test therefore needs the record cleared first.
const std::vector<int> HAND14 = {0, 13, 26, 39, 4, 17, 30, 43, 8, 21, 34, 47, 63, 104};

class TableMediatorTest : public testing::TableFixture {
protected:
    void post(const char* type, PostEvent::Payload payload = {}) {
        PostEvent e(type, std::move(payload));
        root->context()->bus().dispatch(e);
    }
    void appEvent(const char* type) {
        AppEvent e(type);
        e.args = 0.0;
        root->context()->bus().dispatch(e);
    }
    // A dialog that is not shown gives an empty title. The message is read without that check, so
    // the tests look at the title first.
    std::string dialogTitle() { return h.shown(h.find("dialogTitle")) ? h.text(h.find("dialogTitle")) : ""; }
    std::string dialogMessage() { return h.text(h.find("dialogMessage")); }
    static Json two() { return Json::array({seat("1001", 0, "Zeynep"), seat("2002", 1, "Ali")}); }
    // The player's turn after Ali's throw: a 25 s turn has begun.
    void myTurnBegins() {
        join(0, 0, two());
        // Ali at position 1 starts, so that his throw hands the turn to the player.
        deal(1, HAND14, 24);
        throwPush(60, 0);
        requests();
    }
    int sent(const char* k) {
        int n = 0;
        for (const auto& m : socket_->messages())
            if (m.value("k", "") == k) ++n;
        return n;
    }
};

TEST_F(TableMediatorTest, ATakeLengthensTheRunningTurnAndTheIdleCheckGoesWhenItRunsOut) {
    myTurnBegins();
    h.advance(10);
    // The take adds 5 s to the 25 s turn and keeps the 10 s already used.
    post(PostEvent::TILE_TAKEN, 1);
    // 100 of 300 ticks: a third of the ring at once.
    EXPECT_EQ(frame(0).ring().currentFrame(), 30);
    // 10 + 19.8 = 29.8 s is just short of the 30 s, and 0.4 s more passes it.
    h.advance(19.8);
    EXPECT_EQ(sent("baf"), 0);
    h.advance(0.4);
    EXPECT_EQ(requests(), (std::vector<Json>{{{"k", "baf"}}}));
}

TEST_F(TableMediatorTest, TheTurnRunsOutInTheBackgroundAndTheRingWaitsForTheReturn) {
    myTurnBegins();
    h.advance(5);
    const int before = frame(0).ring().currentFrame();
    // 5 + 21 = 26 s, so the 25 s turn ends while the app is away.
    h.background(21);
    EXPECT_EQ(sent("baf"), 1) << "the idle check goes while the app is away";
    EXPECT_EQ(frame(0).ring().currentFrame(), before) << "the ring is not redrawn in the background";
}

TEST_F(TableMediatorTest, AWatcherSendsTheIdleCheckTooButNotWithoutAHand) {
    join(-1, 0, two());
    // Without a hand no turn runs, so even a minute brings no idle check.
    h.advance(60);
    EXPECT_EQ(sent("baf"), 0);
    deal(0, {}, 24);
    ASSERT_EQ(dialogTitle(), "Siz Seyirciyken Oyun Başladı");
    EXPECT_EQ(dialogMessage(),
              "Tıklayıp hemen başka bir masaya geçebilirsiniz veya bu elin bitişini bekleyip yeni elde oyuna "
              "başlayabilirsiniz.");
    h.advance(36);  // the first turn: 35 s
    EXPECT_EQ(sent("baf"), 1);
    // "Başka Masa Ara" leaves at once, the player only watching.
    requests();
    h.advance(0.5);
    ASSERT_TRUE(h.tap(*h.find("dialogAccept")));
    EXPECT_EQ(requests(), (std::vector<Json>{{{"k", "aag"}}}));
}

TEST_F(TableMediatorTest, LeavingARunningHandAsksFirstAndBetweenHandsLeavesAtOnce) {
    join(0, 0, two());
    requests();
    appEvent(AppEvent::PRESSED_BACK);
    EXPECT_EQ(requests(), (std::vector<Json>{{{"k", "aag"}}}));

    // No reply to the leave arrives in this test, so the table stays open and can be dealt on.
    deal(0, {0, 13, 26, 39, 4, 17, 30, 43, 8, 21, 34, 47, 63, 104, 52}, 24);
    requests();
    appEvent(AppEvent::PRESSED_BACK);
    EXPECT_TRUE(requests().empty());
    ASSERT_EQ(dialogTitle(), "Masadan Kalk");
    EXPECT_EQ(dialogMessage(), "Ortaya koyduğunuz $100 çipi kaybedeceksiniz! Emin misiniz?");
    h.advance(0.5);
    ASSERT_TRUE(h.tap(*h.find("dialogAccept")));
    EXPECT_EQ(requests(), (std::vector<Json>{{{"k", "aag"}}}));
}

TEST_F(TableMediatorTest, TheOwnFrameAsksForNothingDuringTheOwnTurn) {
    myTurnBegins();
    ASSERT_TRUE(h.tap(*frame(0).childByName("frameBg")));
    EXPECT_TRUE(requests().empty());
    ASSERT_TRUE(h.tap(*frame(1).childByName("frameBg")));
    EXPECT_EQ(requests(), (std::vector<Json>{{{"k", "aas"}, {"uid", "2002"}}}));
    // Whose turn it is blocks the own frame, not the running hand: once Ali is next, the same tap
    // sends its request.
    throwPush(61, 1);  // the server threw for the player: Ali's turn
    requests();
    ASSERT_TRUE(h.tap(*frame(0).childByName("frameBg")));
    EXPECT_EQ(requests(), (std::vector<Json>{{{"k", "aas"}, {"uid", "1001"}}}));
}

TEST_F(TableMediatorTest, PingsStopAtTheFirstHandAndLeavingDuringThePauseAfterAHandSendsTheLeave) {
    join(0, 0, two());
    h.advance(31);
    EXPECT_EQ(sent("xxx"), 1);
    deal(0, {0, 13, 26, 39, 4, 17, 30, 43, 8, 21, 34, 47, 63, 104, 52}, 24);
    socket_->clearWritten();
    appEvent(AppEvent::APP_DEACTIVATED);
    EXPECT_EQ(sent("aag"), 0) << "away during a hand: nothing";
    appEvent(AppEvent::APP_ACTIVATED);
    // 61 s is about twice the time that brought one ping before the deal, so a ping timer still
    // running would show.
    h.advance(61);
    EXPECT_EQ(sent("xxx"), 0);

    // Ends the hand on the view directly. Once the pause has begun, the same deactivation that
    // sent nothing during the hand sends the leave.
    table().gameEnded(false, seat("2002", 1, "Ali"), 0, 100, 2, false, false, 5, 0);
    h.advance(EndingAnim::TOTAL + 0.5);
    ASSERT_TRUE(table().notifier->isPostGame());
    socket_->clearWritten();
    appEvent(AppEvent::APP_DEACTIVATED);
    EXPECT_EQ(sent("aag"), 1);
}

TEST_F(TableMediatorTest, LeftAloneTheOwnerIsToldAndTheTurnStops) {
    myTurnBegins();
    // Position 1 empties and the player is the last one left, which ends the hand.
    game().playerLeft(1, "1001");
    h.advanceFrames(1);
    EXPECT_EQ(dialogTitle(), "Oyunu Herkes Terketti");
    EXPECT_EQ(dialogMessage(), "Oyunu herkes terkettiği için siz kazandınız.");
    EXPECT_GE(sent("aak"), 1);
    EXPECT_EQ(GameLayers::istaka->numberOfTiles(), 0);
    h.advance(30);
    EXPECT_EQ(sent("baf"), 0) << "the turn timer stopped";
}

TEST_F(TableMediatorTest, PayloadsNamingNoSeatOrNoNumberAreDroppedAndALateThrowLandsNowhere) {
    myTurnBegins();
    // Seats run from 0 to 3, so 9, 7 and 8 must be refused before they index a frame. The two
    // strings stand where a number and the end-of-hand info belong, so the payload's type has to
    // be checked before it is read.
    post(PostEvent::PLAYER_LEFT, 9);
    post(PostEvent::WENT_DOUBLE, 7);
    post(PostEvent::SHOW_GOSTERGE, GostergeInfo{8, true, 50, 0});
    post(PostEvent::CHAT_MESSAGE, ChatMessage{"Ali", "selam", "2002", 7});
    post(PostEvent::TILE_TAKEN, std::string("x"));
    post(PostEvent::GAME_ENDED, std::string("not the push"));
    post(PostEvent::GAME_RESTORED, -4);  // a turn of no time still ends once
    for (int u = 0; u < 2; ++u) EXPECT_FALSE(frame(u).isEmpty());
    h.advance(0.3);
    // Exactly one shows two things: the negative time ran out at once, and it did not fire again
    // on later ticks.
    EXPECT_EQ(sent("baf"), 1);
    // Strings and a null stand where numbers are read: parse has to fall back rather than throw,
    // and the win comes to nothing.
    const Json noNumbers = {{"k", "bae"}, {"playerCount", "four"}, {"gameCost", nullptr}, {"riskAmount", "x"}};
    post(PostEvent::GAME_ENDED, GameCompleteMsg::parse(noNumbers).ended(seat("2002", 1, "Ali")));
    // The frames were refilled from the model's records by the restore: the winner shows them as they were.
    EXPECT_EQ(Harness::text(frame(1).childByName("frameChips")), "$5,000") << "nothing won from no numbers";

    // The table is left; a throw of it that comes late changes nothing at the next one.
    game().leaveGame();
    ViewManager::instance().openView(ViewKeys::LOGIN);
    h.advanceFrames(2);
    join(0, 0, two());
    // No hand runs at the new table, so the throw must not reach a pile; the half second lets a
    // wrongly started flight land before the count.
    throwPush(33, 0);
    h.advance(0.5);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(pile(k).count(), 0) << k;
}

TEST_F(TableMediatorTest, ChatLinesShowOnTheSendersFrameAndGiftsGoToOneOrToAll) {
    join(0, 0, Json::array({seat("1001", 0, "Zeynep"), seat("2002", 1, "Ali"), seat("3003", 2, "Banu")}));
    post(PostEvent::CHAT_MESSAGE, ChatMessage{"Ali", "selam", "2002", 1});
    EXPECT_FALSE(frame(1).balloon().visible) << "no balloons between hands";
    deal(0, {0, 13, 26, 39, 4, 17, 30, 43, 8, 21, 34, 47, 63, 104, 52}, 24);
    post(PostEvent::CHAT_MESSAGE, ChatMessage{"Ali", "selam", "2002", 1});
    EXPECT_TRUE(frame(1).balloon().visible);
    EXPECT_EQ(frame(1).balloon().label().text(), "selam");

    // The gift button of Banu's frame opens the picker for her; "to all" sends one per seat.
    requests();
    h.advance(1);
    ASSERT_TRUE(h.tap(*frame(2).childByName("frameGift")));
    ASSERT_TRUE(table().giftSender->parent());
    EXPECT_EQ(table().giftSender->receiver.uid, "3003");
    table().giftSender->sendSignal.emit(7, false);
    EXPECT_EQ(requests(), (std::vector<Json>{{{"k", "aar"}, {"giftId", 7}, {"uid", "3003"}}}));
    // Three players sit here and three requests go out, so the sender's own seat is counted too.
    table().giftSender->sendSignal.emit(7, true);
    EXPECT_EQ(requests().size(), 3u);
}

TEST_F(TableMediatorTest, LeavingAfterAWonHandOffersTheRatingASecondLaterOnce) {
    join(0, 0, two());
    GameTracker::gamesWon = 1;
    ViewManager::instance().openView(ViewKeys::LOGIN);
    h.advanceFrames(2);
    // Closing the table does not open the offer at once: it is absent after two frames and there
    // 1.1 s later.
    EXPECT_FALSE(ViewManager::instance().isOpen(ViewKeys::RATE_US));
    h.advance(1.1);
    EXPECT_TRUE(ViewManager::instance().isOpen(ViewKeys::RATE_US));
}

TEST_F(TableMediatorTest, ARestartClosesTheTableWithoutTheFooterOrTheRating) {
    join(0, 0, two());
    GameTracker::gamesWon = 1;
    // Posted before the views close, so that the restart is known when the table goes. The 1.5 s
    // below outlasts the delay after which the rating would open.
    post(PostEvent::RESTARTING_APP);
    ViewManager::instance().closeAllViews();
    ViewManager::instance().openView(ViewKeys::LOGIN);
    h.advance(1.5);
    EXPECT_FALSE(ViewManager::instance().isOpen(ViewKeys::FOOTER));
    EXPECT_FALSE(ViewManager::instance().isOpen(ViewKeys::RATE_US));
}

}  // namespace
}  // namespace okey
