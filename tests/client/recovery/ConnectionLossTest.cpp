// What a lost connection leads to, the reconnection, the restart of the sign-in and the shutdown.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "RecoveryFixture.h"
#include "net/ShutdownReasons.h"
#include "platform/ui/Button.h"

namespace okey {
namespace {

using Json = nlohmann::ordered_json;

// Adds a listener that counts restarts and notes whether the reconnect view was still open when
// the event arrived. The bag holding the listener belongs to this class, so it is destroyed before
// the base fixture.
class ConnectionLoss : public testing::RecoveryFixture {
protected:
    void SetUp() override {
        // The base set-up has to run first, because the listener is registered on the bus that the
        // base fixture provides.
        RecoveryFixture::SetUp();
        listeners += bus().listen(PostEvent::RESTARTING_APP, [this](platform::mvc::Event&) {
            ++restarting;
            openAtRestart = open(ViewKeys::RECONNECT);
        });
    }
    platform::core::ConnectionBag listeners;
    int restarting = 0;
    bool openAtRestart = false;
};

TEST_F(ConnectionLoss, ADropLeadsWhereTheStateSays) {
    enum class Effect { Nothing, Reconnect, Splash, Login };
    struct Case {
        const char* what;
        std::function<void(ConnectionLoss&)> arrange;
        Effect effect;
    };
    // Each arrangement runs on a live connection, just before the drop. An active hand leads to
    // the reconnect view, the lobby to the splash screen, and an unfetched profile to the login.
    // An inactive app, a ban or an earlier shutdown makes the drop open nothing.
    const std::vector<Case> cases = {
        {"a hand is active", [](ConnectionLoss&) { UserInfo::gameIsActive = true; }, Effect::Reconnect},
        {"in the lobby", [](ConnectionLoss&) {}, Effect::Splash},
        {"profile not fetched", [](ConnectionLoss& t) { t.setProfileFetched(false); }, Effect::Login},
        {"app inactive", [](ConnectionLoss& t) { t.cm().appDeactivated(); }, Effect::Nothing},
        {"banned", [](ConnectionLoss&) { User::banned = true; }, Effect::Nothing},
        {"after shutdown", [](ConnectionLoss& t) { t.cm().shutdown(ShutdownReasons::USER_TIMED_OUT); },
         Effect::Nothing},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // All cases share one fixture and several static flags, so every flag an earlier case may
        // have changed is set back before connecting. Activating the app undoes the case that
        // deactivated it.
        vm().closeAllViews();
        UserInfo::gameIsActive = false;
        setProfileFetched(true);
        User::banned = false;
        restarting = 0;
        cm().appActivated();
        connect();
        c.arrange(*this);
        // The restart count keeps growing from case to case, so only its change across the drop
        // can be checked. The dialog is compared in the same way, because the shutdown case may
        // already have it open.
        const int restartsBefore = cm().restartAttempt();
        const bool dialogBefore = open(ViewKeys::DIALOG);
        socket->dropConnection();
        EXPECT_FALSE(cm().isConnectedToServer());
        EXPECT_EQ(open(ViewKeys::RECONNECT), c.effect == Effect::Reconnect);
        EXPECT_EQ(open(ViewKeys::STARTUP), c.effect == Effect::Splash);
        EXPECT_EQ(open(ViewKeys::LOGIN), c.effect == Effect::Login);
        // Splash and login are both restarts: each raises the event once and adds one to the
        // count. Reconnecting does neither.
        const bool restarted = c.effect == Effect::Splash || c.effect == Effect::Login;
        EXPECT_EQ(restarting, restarted ? 1 : 0);
        EXPECT_EQ(cm().restartAttempt(), restartsBefore + (restarted ? 1 : 0));
        if (c.effect == Effect::Nothing) {
            EXPECT_EQ(open(ViewKeys::DIALOG), dialogBefore) << "the dialog stays";
        }
        h.advanceFrames(2);
    }
}

TEST_F(ConnectionLoss, ADropBeforeAnyConnectionOnlyMarksItDown) {
    // The connection is requested but never accepted, so the drop comes before there is a session
    // to restart.
    cm().connect();
    socket->dropConnection();
    EXPECT_FALSE(open(ViewKeys::STARTUP));
    EXPECT_EQ(restarting, 0);
}

TEST_F(ConnectionLoss, EachReconnectionSendsOneReconnectMessage) {
    // With a hand active the drop leads to reconnecting; without it the drop would restart the
    // sign-in instead.
    UserInfo::gameIsActive = true;
    connect();
    for (int round = 1; round <= 2; ++round) {
        socket->dropConnection();
        EXPECT_FALSE(cm().waitingReconnectResponse());
        cm().forceReconnect();
        cm().forceReconnect();  // a second try before the first connects
        socket->acceptConnection();
        // The count runs over the whole test. Two rounds with two tries each must give 1 and then
        // 2 messages, not 4, because the message is sent when the connection is accepted and not
        // when the try starts.
        EXPECT_EQ(sentCount("raa"), round);
        EXPECT_TRUE(cm().waitingReconnectResponse());
        arrive({{"k", "raa"}, {"result", 0}});
        // A successful reply sets the attempts back to 0, so the next round starts with its full
        // number of tries.
        EXPECT_EQ(cm().reconnectAttempt(), 0);
    }
    const Json raa = socket->messages().back();
    EXPECT_EQ(raa["uid"], "1001");
    EXPECT_FALSE(raa.contains("avs")) << "the reconnection carries no version";
}

// Walks one manager through four states in order: never connected, dropped, connected again and
// shut down. Only the call in the dropped state counts as an attempt, so the count goes to 1 and
// stays there through both later refusals.
TEST_F(ConnectionLoss, ForceReconnectRefusesWhenConnectedOrShutDown) {
    testsupport::LogCapture log;
    cm().forceReconnect();  // never connected (the login screen): nothing to win back, nothing fails
    EXPECT_TRUE(log.contains("Not connected yet."));
    EXPECT_EQ(socket->connectCalls, 0);
    connect();
    // With the app inactive the drop starts nothing on its own, so the single attempt counted
    // below comes from the explicit call.
    cm().appDeactivated();  // the drop only marks the connection down
    socket->dropConnection();
    cm().appActivated();
    cm().forceReconnect();
    EXPECT_EQ(cm().reconnectAttempt(), 1);
    socket->acceptConnection();
    cm().forceReconnect();
    EXPECT_TRUE(log.contains("Already connected."));
    EXPECT_EQ(cm().reconnectAttempt(), 1);
    cm().shutdown(ShutdownReasons::USER_TIMED_OUT);
    cm().forceReconnect();
    EXPECT_TRUE(log.contains("Already shutdown."));
    EXPECT_EQ(cm().reconnectAttempt(), 1);
    EXPECT_FALSE(socket->connected()) << "the shutdown closed it";
}

TEST_F(ConnectionLoss, EveryShutdownReasonHasItsMessageUnderOneTitle) {
    const std::string lost =
        "Üzgünüz bağlantınızı kurtaramadık. Yeniden Bağlan'a tıklayarak, hemen oyuna giriş yapabilirsiniz.";
    // Reasons 1, 3, 5 and 6 share one message, while 0, 2, 4 and 9 each have their own. The title
    // and the button stay the same for all of them.
    const std::vector<std::pair<int, std::string>> cases = {
        {0, "Sunucumuza olan bağlantınızı kaybettik. Yeniden Bağlan'a tıklayarak, hemen oyuna giriş yapabilirsiniz."},
        {1, lost},
        {3, lost},
        {5, lost},
        {6, lost},
        {2, "Engellendiniz."},
        {4,
         "Başka bir sayfada Kestrova'ya bağlandınız. Yeniden Bağlan'a tıklayarak, hemen oyuna giriş yapabilirsiniz."},
        {9, "Üzgünüz bağlantınızı kaybettik. Yeniden bağlana tıklayarak, hemen oyuna giriş yapabilirsiniz."},
    };
    for (const auto& [reason, message] : cases) {
        SCOPED_TRACE(reason);
        // The reconnect view is opened anew each time to show that a shutdown closes it. The
        // manager is not restarted between rounds, so each shutdown must also replace the message
        // of the one before.
        vm().openView(ViewKeys::RECONNECT);
        cm().shutdown(reason);
        // Lets the dialog finish dropping in before it is read and, after the last round, tapped.
        h.advance(VDialog::DROP_TIME + 0.05);
        ASSERT_TRUE(open(ViewKeys::DIALOG));
        EXPECT_EQ(dialog().title(), "Üzgünüz, bağlantınızı kurtaramadık.");
        EXPECT_EQ(dialog().message(), message);
        EXPECT_EQ(dialog().acceptButton()->label(), "Yeniden Bağlan");
        EXPECT_FALSE(open(ViewKeys::RECONNECT));
        EXPECT_TRUE(cm().isShutDown());
    }
    // The button restarts the sign-in.
    EXPECT_TRUE(h.tap(*dialog().acceptButton()));
    EXPECT_FALSE(cm().isShutDown());
    EXPECT_EQ(restarting, 1);
    EXPECT_TRUE(open(ViewKeys::STARTUP));
}

TEST_F(ConnectionLoss, ARestartResetsTheConnectionAndListenersHearItBeforeTheViewsClose) {
    UserInfo::gameIsActive = true;
    connect();
    // Authorisation, the reconnect view and a running attempt are set up first, so that each value
    // the restart must clear really has something to lose.
    cm().setAuthorized(true);
    socket->dropConnection();
    ASSERT_TRUE(open(ViewKeys::RECONNECT));
    cm().forceReconnect();
    cm().restartApp();
    // The snapshot taken in the listener is true while the view is closed now, which proves the
    // order: the event first, the closing of the views after it. Listeners may rely on the old
    // views still being there.
    EXPECT_TRUE(openAtRestart);
    EXPECT_FALSE(open(ViewKeys::RECONNECT));
    EXPECT_TRUE(open(ViewKeys::STARTUP));
    EXPECT_FALSE(cm().authorized());
    EXPECT_FALSE(cm().reconnecting());
    EXPECT_FALSE(cm().connectedOnce());
    EXPECT_EQ(cm().reconnectAttempt(), 0);
    EXPECT_EQ(cm().restartAttempt(), 1);
}

TEST_F(ConnectionLoss, LogoutKeepsTheRestartCountAndTheAuthorisation) {
    connect();
    // One restart brings the count to 1. The logout must leave both that count and the number of
    // restart events at 1.
    cm().restartApp();
    connect();
    cm().setAuthorized(true);
    cm().closeFromLogout();
    EXPECT_FALSE(socket->connected());
    EXPECT_FALSE(cm().connectedOnce());
    EXPECT_TRUE(cm().authorized());
    EXPECT_EQ(cm().restartAttempt(), 1);
    EXPECT_EQ(restarting, 1) << "no event of its own";
    EXPECT_TRUE(cm().canRestartApp());
    // A count of 1 still allows a restart and a count of 3 does not. Resetting the count is a
    // separate step that the logout does not take.
    cm().setRestartAttempt(3);
    EXPECT_FALSE(cm().canRestartApp());
    testsupport::LogCapture log;
    cm().resetRestarting();
    EXPECT_EQ(cm().restartAttempt(), 0);
    EXPECT_TRUE(log.contains("Reset restarting."));
}

TEST_F(ConnectionLoss, TheReconnectReplyRestoresOrShutsDown) {
    struct Case {
        Json reply;
        int reason;  // -1: no shutdown
        bool restored;
    };
    // Codes 1001 to 1005 each shut the connection down with a reason of their own. Code 1006, a
    // result sent as text and a missing result do neither: no shutdown and no restoration. Only
    // the number 0 restores.
    const std::vector<Case> cases = {
        {{{"k", "raa"}, {"result", 1001}}, ShutdownReasons::USER_AUTH_ERROR, false},
        {{{"k", "raa"}, {"result", 1002}}, ShutdownReasons::USER_TIMED_OUT, false},
        {{{"k", "raa"}, {"result", 1003}}, ShutdownReasons::USER_BANNED, false},
        {{{"k", "raa"}, {"result", 1004}}, ShutdownReasons::USER_NOT_FOUND, false},
        {{{"k", "raa"}, {"result", 1005}}, ShutdownReasons::MULTIPLE_CONNECTION, false},
        {{{"k", "raa"}, {"result", 1006}}, -1, false},
        {{{"k", "raa"}, {"result", "0"}}, -1, false},  // a result that is not a number
        {{{"k", "raa"}}, -1, false},
        {{{"k", "raa"}, {"result", 0}, {"roomId", 4}, {"chips", 2500.5}}, -1, true},
    };
    int restoredEvents = 0;
    listeners += bus().listen(PostEvent::CONNECTION_RESTORED, [&](platform::mvc::Event&) { ++restoredEvents; });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply.dump());
        UserInfo::gameIsActive = true;
        vm().closeAllViews();
        h.advanceFrames(2);
        // Clears the shutdown left by the case before; otherwise the cases that expect none would
        // still find the manager shut down.
        cm().restartApp();
        connect();
        socket->dropConnection();
        cm().forceReconnect();
        socket->acceptConnection();
        const int before = restoredEvents;
        arrive(c.reply);
        // The reasons are not negative, so -1 can stand for no shutdown.
        EXPECT_EQ(cm().isShutDown(), c.reason >= 0);
        if (c.reason >= 0) {
            EXPECT_EQ(dialog().message(), ConnectionManager::shutdownMessage(c.reason));
            EXPECT_FALSE(open(ViewKeys::RECONNECT));
        }
        // The counter runs over all cases, so the difference shows what this reply alone caused.
        EXPECT_EQ(restoredEvents - before, c.restored ? 1 : 0);
    }
    // Only the last case restores, so the room and the chips must come from its reply. The chips
    // have to reach both the user model and the static copy.
    EXPECT_EQ(model<Lobby>().roomId(), 4);
    EXPECT_EQ(model<User>().chips(), 2500.5);
    EXPECT_EQ(UserInfo::myChips, 2500.5);
    EXPECT_EQ(model<GameManager>().gameId(), 0) << "no hand without inGame";

    // The same kind of reply with inGame set brings the hand back: the game id goes from 0 to 77.
    arrive({{"k", "raa"}, {"result", 0}, {"inGame", true}, {"gameId", 77}, {"myPos", 1}, {"active", true}});
    EXPECT_EQ(model<GameManager>().gameId(), 77);
}

}  // namespace
}  // namespace okey

namespace okey {
namespace {

// Without its button the player would be left shut down with no way on: the dialog comes back.
TEST_F(ConnectionLoss, TheShutdownDialogClosedWithoutItsButtonComesBack) {
    connect();
    cm().shutdown(ShutdownReasons::MAX_RETRY_COUNT_REACHED);
    h.advance(VDialog::DROP_TIME + 0.05);
    // The back button closes the dialog without answering it. It is gone at once and returns only
    // after time has passed, so both moments are checked.
    raise(AppEvent::PRESSED_BACK);
    EXPECT_FALSE(open(ViewKeys::DIALOG));
    h.advance(VDialog::DROP_TIME + 0.1);
    ASSERT_TRUE(open(ViewKeys::DIALOG));
    EXPECT_EQ(dialog().title(), ConnectionManager::SHUTDOWN_TITLE);
    // A press near the corner falls outside the dialog, on the darkened area. It is the second way
    // to close the dialog without its button, and it must not leave the player stuck either.
    h.press({3, 3});  // on the darkened screen
    h.release({3, 3});
    h.advance(VDialog::DROP_TIME + 0.1);
    ASSERT_TRUE(open(ViewKeys::DIALOG));
    // Only the button ends the shutdown. After that the dialog may be closed for good, and the
    // half second below gives it time to return if it wrongly would.
    EXPECT_TRUE(h.tap(*dialog().acceptButton()));
    EXPECT_FALSE(cm().isShutDown());
    vm().closeView(ViewKeys::DIALOG);
    h.advance(0.5);
    EXPECT_FALSE(open(ViewKeys::DIALOG)) << "answered: it stays closed";
}

}  // namespace
}  // namespace okey
