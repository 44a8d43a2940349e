// The reconnect and network-lost overlays on the runtime's clock: their tries, texts and ends.
#include <gtest/gtest.h>

#include "RecoveryFixture.h"
#include "platform/display/MovieClip.h"
#include "views/networklost/VNetworkLost.h"
#include "views/reconnect/VReconnect.h"

namespace okey {
namespace {

// Runs the two overlays on the harness clock and checks when they try, what they say and when they
// close. The reconnect overlay opens on a drop during a hand and makes tries of its own; the
// network-lost overlay looks for the network and asks for a reconnection once it is back. Both act
// through the same ConnectionManager, so its try counter shows the work of either, and several
// tests keep one of them out of the way to tell them apart.
class RecoveryOverlays : public testing::RecoveryFixture {
public:
    // The cast behind view is unchecked, so the key and the class must belong together.
    VReconnect& reconnect() { return view<VReconnect>(ViewKeys::RECONNECT); }
    VNetworkLost& networkLost() { return view<VNetworkLost>(ViewKeys::NETWORK_LOST); }
    // Drops the connection during a hand, which opens the reconnect overlay.
    void dropInHand() {
        // Set before the drop, because in the lobby the same drop would restart the app instead.
        UserInfo::gameIsActive = true;
        connect();
        socket->dropConnection();
        h.advanceFrames(1);
    }
};

TEST_F(RecoveryOverlays, TheReconnectOverlayTriesAtOnceThenEveryFiveSecondsAndGivesUpAfterTwenty) {
    dropInHand();
    ASSERT_TRUE(open(ViewKeys::RECONNECT));
    EXPECT_EQ(cm().reconnectAttempt(), 1);
    EXPECT_EQ(reconnect().text(), VReconnect::RETRYING_TEXT);
    // The first try came at once, so tick 1 makes it 2 and tick 19, at 95 s, makes it 20. The next
    // tick makes the 21st try and shuts down.
    for (int tick = 1; tick <= 19; ++tick) {
        h.advance(5.0);
        EXPECT_EQ(cm().reconnectAttempt(), tick + 1);
    }
    EXPECT_FALSE(cm().isShutDown());
    h.advance(5.0);
    EXPECT_EQ(cm().reconnectAttempt(), 21) << "21 tries over 100 s";
    EXPECT_TRUE(cm().isShutDown());
    EXPECT_FALSE(open(ViewKeys::RECONNECT));
    h.advance(0.5);
    ASSERT_TRUE(open(ViewKeys::DIALOG));
    EXPECT_EQ(dialog().message(), ConnectionManager::shutdownMessage(5));
}

TEST_F(RecoveryOverlays, TheReconnectReplyClosesTheOverlayASecondAfterItsMessage) {
    dropInHand();
    // Brings the second try. Only one "raa" goes out all the same, since it is sent on connecting
    // and not on trying.
    h.advance(5.0);
    socket->acceptConnection();
    EXPECT_EQ(sentCount("raa"), 1);
    arrive({{"k", "raa"}, {"result", 0}, {"roomId", 2}});
    EXPECT_EQ(reconnect().text(), VReconnect::RESTORED_TEXT);
    // After exactly 1 s the message has had its time but the slide out has not finished, so the
    // overlay still counts as open.
    h.advance(1.0);
    EXPECT_TRUE(open(ViewKeys::RECONNECT));
    h.advance(VReconnect::SLIDE_TIME + 0.1);
    EXPECT_FALSE(open(ViewKeys::RECONNECT));
    const int attempts = cm().reconnectAttempt();
    // Ten seconds would hold two more ticks if the timer had survived the closing.
    h.advance(10);
    EXPECT_EQ(cm().reconnectAttempt(), attempts) << "no try after closing";
    EXPECT_FALSE(cm().isShutDown());
}

TEST_F(RecoveryOverlays, WithoutANetworkTheOverlayWaitsAndTheNetworkBackIsNotYetTheConnection) {
    network = false;
    cm().checkNetwork();  // the network-lost overlay opens with the loss
    h.advanceFrames(1);
    dropInHand();
    ASSERT_TRUE(open(ViewKeys::RECONNECT));
    EXPECT_EQ(reconnect().text(), VReconnect::LOST_TEXT);
    EXPECT_EQ(cm().reconnectAttempt(), 0);
    // Long enough for two ticks of five seconds, neither of which may count as a try.
    h.advance(12);
    EXPECT_EQ(cm().reconnectAttempt(), 0) << "no try of its own without a network";

    // The network returns: the network-lost overlay asks for the first try, the reconnect overlay
    // keeps trying until the server answers.
    setNetwork(true);
    EXPECT_EQ(cm().reconnectAttempt(), 1);
    EXPECT_TRUE(networkLost().restored());
    EXPECT_EQ(reconnect().text(), VReconnect::RETRYING_TEXT);
    h.advance(5.0);
    EXPECT_EQ(cm().reconnectAttempt(), 2);
    EXPECT_TRUE(open(ViewKeys::RECONNECT));
    socket->acceptConnection();
    arrive({{"k", "raa"}, {"result", 0}});
    EXPECT_EQ(reconnect().text(), VReconnect::RESTORED_TEXT);
    // Covers the second of the message and the slide. The network-lost overlay was restored more
    // than 5 s earlier and is gone by now as well.
    h.advance(1.5);
    EXPECT_FALSE(open(ViewKeys::RECONNECT));
    EXPECT_FALSE(open(ViewKeys::NETWORK_LOST));
}

TEST_F(RecoveryOverlays, TheNetworkLostOverlayClosesAfterTheCheckThatFindsTheNetwork) {
    connect();
    cm().appDeactivated();  // the drop only marks the connection down
    socket->dropConnection();
    // Active again, but with no reconnect overlay open, so the one try counted at the end can only
    // be the network-lost overlay's.
    cm().appActivated();
    network = false;
    cm().checkNetwork();
    h.advanceFrames(1);
    ASSERT_TRUE(open(ViewKeys::NETWORK_LOST));
    EXPECT_EQ(networkLost().text(), VNetworkLost::PROBLEM_TEXT);
    EXPECT_FALSE(h.shown(h.find("networkRestoredIcon")));
    h.advance(0.4);
    EXPECT_TRUE(networkLost().animation()->isPlaying()) << "the animation runs once the panel is in";
    const int attempts = cm().reconnectAttempt();
    h.advance(10.0);  // two checks without a network
    EXPECT_FALSE(networkLost().restored());
    // Only the switch changes; the overlay's own check has to find the network. About 10.4 s have
    // passed, so 4.6 s more reach the check at 15 s.
    network = true;
    h.advance(4.6);  // the third finds it, 15 s after the opening
    EXPECT_TRUE(networkLost().restored());
    EXPECT_EQ(networkLost().text(), VNetworkLost::RESTORED_TEXT);
    EXPECT_TRUE(h.shown(h.find("networkRestoredIcon")));
    EXPECT_FALSE(h.shown(networkLost().animation()));
    EXPECT_EQ(cm().reconnectAttempt(), attempts + 1) << "not connected: a reconnect is asked for";
    // Closing takes 2.3 s in all: at 2.2 s the overlay is still sliding, at 2.4 s it is gone.
    h.advance(2.2);
    EXPECT_TRUE(open(ViewKeys::NETWORK_LOST));
    h.advance(0.2);  // 2 s and the 0.3 s slide after the message
    EXPECT_FALSE(open(ViewKeys::NETWORK_LOST));
}

TEST_F(RecoveryOverlays, TwentyChecksWithoutANetworkEndInTheShutdownDialogOverTheOverlay) {
    network = false;
    cm().checkNetwork();
    h.advanceFrames(1);
    ASSERT_TRUE(open(ViewKeys::NETWORK_LOST));
    // The event changes the text of the open overlay from the problem to the loss.
    raise(AppEvent::NETWORK_LOST);
    EXPECT_EQ(networkLost().text(), VNetworkLost::LOST_TEXT);
    // 95 s hold 19 checks; the 20th falls at 100 s and shuts down.
    h.advance(95.0);
    EXPECT_FALSE(cm().isShutDown());
    h.advance(5.0);
    EXPECT_TRUE(cm().isShutDown());
    h.advance(0.5);
    EXPECT_TRUE(open(ViewKeys::DIALOG));
    EXPECT_TRUE(open(ViewKeys::NETWORK_LOST)) << "it stays until the restart";
    EXPECT_EQ(dialog().message(), ConnectionManager::shutdownMessage(5));
}

}  // namespace
}  // namespace okey
