// Back from the background: a restart after more than 180 s, else the network-lost overlay, the
// reconnection of a hand, or a restart for a lobby whose connection dropped while away.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "RecoveryFixture.h"

namespace okey {
namespace {

// Sends the app away and brings it back, then checks which of four outcomes follows. The listener
// that counts restarts is registered before the first connection, and each case in the table
// starts with the network up and a live connection. The return event carries the seconds away, and
// their whole part ends up in the User model, where deactiveFor reads it.
class AppLifecycle : public testing::RecoveryFixture {
public:
    void SetUp() override {
        RecoveryFixture::SetUp();
        listeners += bus().listen(PostEvent::RESTARTING_APP, [this](platform::mvc::Event&) { ++restarts; });
        connect();
    }
    platform::core::ConnectionBag listeners;
    int restarts = 0;
    std::optional<double> deactiveFor() { return model<User>().deactiveFor; }
};

// Time away is judged before the network: 200 s restarts even without one. The network comes
// before the hand, so 30 s without it opens the overlay although a hand's connection is down. A
// ban silences each outcome it is tried with.
TEST_F(AppLifecycle, WhatTheReturnDoesByTimeAwayNetworkHandAndConnection) {
    enum class Effect { Nothing, Restart, NetworkLost, Reconnect };
    struct Case {
        const char* what;
        double away;
        bool network, hand, dropped;
        Effect effect;
        bool banned = false;
    };
    // The limit works on whole seconds: 180.7 is cut to 180, which is not more than 180, while 181
    // is.
    const std::vector<Case> cases = {
        {"180 s and a bit", 180.7, true, false, false, Effect::Nothing},
        {"181 s", 181, true, false, false, Effect::Restart},
        {"200 s without a network", 200, false, false, false, Effect::Restart},
        {"30 s without a network", 30, false, true, true, Effect::NetworkLost},
        {"30 s, a hand, the connection down", 30, true, true, true, Effect::Reconnect},
        {"30 s, a hand, the connection up", 30, true, true, false, Effect::Nothing},
        {"30 s, the lobby, the connection down", 30, true, false, true, Effect::Restart},
        {"banned: 30 s, the lobby, the connection down", 30, true, false, true, Effect::Nothing, true},
        {"banned: 30 s, a hand, the connection down", 30, true, true, true, Effect::Nothing, true},
        {"banned: 200 s", 200, true, false, false, Effect::Nothing, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        vm().closeAllViews();
        h.advanceFrames(2);
        network = true;
        cm().checkNetwork();
        // A restart in the case before clears connectedOnce and a drop leaves the connection down;
        // either way this case needs a new connection before its flags are set.
        if (!cm().connectedOnce() || !cm().isConnectedToServer()) connect();
        UserInfo::gameIsActive = c.hand;
        User::banned = c.banned;
        restarts = 0;
        raise(AppEvent::APP_DEACTIVATED);
        EXPECT_FALSE(UserInfo::appActive);
        EXPECT_FALSE(cm().appActive());
        EXPECT_EQ(deactiveFor(), 0);
        if (c.dropped) socket->dropConnection();
        EXPECT_FALSE(open(ViewKeys::RECONNECT)) << "a drop while away is not acted on";
        // Only the switch moves here, without checkNetwork, so the return itself has to notice the
        // loss.
        network = c.network;
        // The count can carry over from an earlier case, so only its growth shows a new try.
        const int attempts = cm().reconnectAttempt();
        raise(AppEvent::APP_ACTIVATED, c.away);
        EXPECT_TRUE(UserInfo::appActive);
        EXPECT_TRUE(cm().appActive());
        EXPECT_EQ(deactiveFor(), static_cast<int>(c.away));
        EXPECT_EQ(restarts, c.effect == Effect::Restart ? 1 : 0);
        EXPECT_EQ(open(ViewKeys::NETWORK_LOST), c.effect == Effect::NetworkLost);
        EXPECT_EQ(cm().reconnectAttempt() > attempts, c.effect == Effect::Reconnect);
        EXPECT_EQ(open(ViewKeys::RECONNECT), c.effect == Effect::Reconnect) << "and it goes on trying";
    }
    // The flag is static and would outlive this test.
    User::banned = false;
}

TEST_F(AppLifecycle, TheHarnessBackgroundRestartsOnlyAfterMoreThan180Seconds) {
    // The root's mediator raises the activation with the seconds away.
    h.background(170);
    EXPECT_EQ(restarts, 0);
    EXPECT_TRUE(cm().isConnectedToServer());
    // The shorter absence left the connection up, so this restart comes from the time away alone.
    h.background(185);
    EXPECT_EQ(restarts, 1);
    EXPECT_TRUE(open(ViewKeys::STARTUP));
}

}  // namespace
}  // namespace okey
