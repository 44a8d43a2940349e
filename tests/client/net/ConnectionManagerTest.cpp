/*
 * Runs a ConnectionManager against a socket that records its frames, so connecting, sending,
 * pinging and watching the network can be checked without a server. A test calls connect(), then
 * plays the server's part with acceptConnection() or dropConnection() and reads back what the
 * socket kept. Time moves by hand as well, either through the callbacks ManualScheduler collects
 * or through a Juggler the test advances. The repeater, or the mapped device and juggler, must be
 * in place before init(), because that is where the watch is scheduled.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "commands/TryConnectingCmd.h"
#include "constants/AppConstants.h"
#include "events/AppEvent.h"
#include "models/UserInfo.h"
#include "platform/display/Juggler.h"
#include "platform/services/ServiceLoop.h"
#include "platform/testing/FakeDevice.h"
#include "support/NetFixture.h"

using okey::AppConstants;
using okey::AppEvent;
using okey::UserInfo;
using okey::testsupport::NetFixture;
using Json = nlohmann::ordered_json;

namespace {

// Keeps the order of sending. A message without a "k" shows up as "?", so it fails the comparison
// instead of going unnoticed.
std::vector<std::string> codes(const okey::testsupport::RecordingSocket& s) {
    std::vector<std::string> out;
    for (const auto& m : s.messages()) out.push_back(m.value("k", "?"));
    return out;
}

// The per-frame scheduler, ticked by hand.
struct ManualScheduler {
    // Shared between the calls list and the cancel closure, so either may go first.
    struct Call {
        double seconds;
        std::function<void()> tick;
        // Cancelling clears this flag and leaves the entry in the list; live() and tick() skip it
        // from then on.
        bool alive = true;
    };
    std::vector<std::shared_ptr<Call>> calls;
    // The cancel closure holds the Call, not the scheduler. In the ping test the fixture is
    // declared first and so outlives the clock, and a connection dropped that late still has a
    // valid Call to write to.
    okey::ConnectionManager::Repeater repeater() {
        return [this](double s, std::function<void()> f) {
            auto c = std::make_shared<Call>(Call{s, std::move(f)});
            calls.push_back(c);
            return platform::core::Connection([c] { c->alive = false; });
        };
    }
    // Comparing doubles with == works because the interval is stored exactly as it was passed,
    // such as 10 or 30.
    int live(double seconds) const {
        int n = 0;
        for (auto& c : calls) n += c->alive && c->seconds == seconds;
        return n;
    }
    void tick(double seconds) {
        // A callback may schedule another call, and growing the vector would break a loop over it.
        // Checking alive at each turn also skips a call that an earlier one in the same tick has
        // cancelled.
        auto snapshot = calls;
        for (auto& c : snapshot)
            if (c->alive && c->seconds == seconds) c->tick();
    }
};

}  // namespace

TEST(ConnectionManager, TheFirstConnectSendsTheCheckAndTheBypassSendsTheAuthorisation) {
    for (bool bypass : {false, true}) {
        NetFixture net;
        UserInfo::fbId = "77";
        AppConstants::SERVER_URL = "game.example";
        AppConstants::BY_PASS_CHECK_ENABLED = bypass;
        net.cm().connect();
        EXPECT_EQ(net.socket->lastHost, "game.example");
        EXPECT_EQ(net.socket->lastPort, 12044);
        EXPECT_FALSE(net.cm().isConnectedToServer());
        // Opening the socket sends nothing; the first frame waits until the server accepts.
        EXPECT_TRUE(net.socket->frames().empty());
        net.socket->acceptConnection();
        EXPECT_TRUE(net.cm().isConnectedToServer());
        // With the bypass off the first frame is "oaa", with it on "aaa".
        EXPECT_EQ(codes(*net.socket), (std::vector<std::string>{bypass ? "aaa" : "oaa"}));
        // These settings are static and would otherwise carry the bypass into the next pass and
        // the next test.
        AppConstants::reset();
    }
}

TEST(ConnectionManager, WhatIsNotSent) {
    NetFixture net;
    net.cm().sendMessage({{"k", "aak"}});  // before any connect: no socket
    net.cm().connect();
    net.cm().sendMessage({{"k", "aak"}});  // connecting, not connected
    EXPECT_TRUE(net.socket->frames().empty());

    net.socket->acceptConnection();
    // Removes the frame that acceptance itself sent, so the emptiness checked below is about
    // sendMessage() alone.
    net.socket->clearWritten();
    net.cm().sendMessage({{"room", 1}});                                                    // no "k"
    net.cm().sendMessage({{"k", nullptr}});                                                 // null "k"
    // Left to itself, nlohmann's dump() writes null for NaN and infinity. Here the whole message
    // is held back instead.
    net.cm().sendMessage({{"k", "aab"}, {"x", std::numeric_limits<double>::quiet_NaN()}});  // refused by the encoder
    net.cm().sendMessage({{"k", "aab"}, {"x", std::numeric_limits<double>::infinity()}});
    EXPECT_TRUE(net.socket->frames().empty());

    net.cm().sendMessage({{"k", "aak"}, {"ts", "mine"}});  // a caller's "ts" is replaced
    ASSERT_EQ(net.socket->messages().size(), 1u);
    // The caller passed a string, so an integer here proves that the value was overwritten.
    EXPECT_TRUE(net.socket->messages()[0]["ts"].is_number_integer());

    net.socket->dropConnection();
    net.socket->clearWritten();
    net.cm().sendMessage({{"k", "aak"}});  // after a drop
    EXPECT_FALSE(net.cm().isConnectedToServer());
    EXPECT_TRUE(net.socket->frames().empty());
}

TEST(ConnectionManager, CanConnectOnAStandingConnectionAuthorisesWithoutReconnecting) {
    NetFixture net;
    net.commands.map<okey::TryConnectingCmd>(AppEvent::CAN_CONNECT);
    AppEvent canConnect(AppEvent::CAN_CONNECT);
    net.bus.dispatch(canConnect);
    EXPECT_EQ(net.socket->connectCalls, 1);
    net.socket->acceptConnection();
    net.socket->clearWritten();
    net.bus.dispatch(canConnect);
    // Still one call: the second event found the connection up and went straight to "aaa".
    EXPECT_EQ(net.socket->connectCalls, 1);
    EXPECT_EQ(codes(*net.socket), (std::vector<std::string>{"aaa"}));
    EXPECT_EQ(net.socket->messages()[0]["roster"], Json::array()) << "no friend list fetched";
}

TEST(ConnectionManager, ALaterConnectionSendsNoSecondCheck) {
    NetFixture net;
    // The fixture's connect() leaves the connection up with no frames recorded, and the exact
    // frame counts in these tests rely on that.
    net.connect();
    net.socket->dropConnection();
    net.cm().connect();
    net.socket->acceptConnection();
    EXPECT_TRUE(net.cm().isConnectedToServer());
    EXPECT_TRUE(net.socket->frames().empty()) << "without a reconnection under way nothing is sent";
    EXPECT_FALSE(net.cm().waitingReconnectResponse());
}

TEST(ConnectionManager, PingsAtMostThirtyTimesPerStart) {
    NetFixture net;
    ManualScheduler clock;
    // Has to come before init(), which schedules the 10 s watch through it.
    net.cm().setRepeater(clock.repeater());
    net.cm().init();
    EXPECT_EQ(clock.live(10), 1);  // the network watch
    EXPECT_EQ(clock.live(30), 0);  // the ping waits for startPinging

    net.cm().startPinging();
    net.cm().startPinging();  // not added twice
    EXPECT_EQ(clock.live(30), 1);
    clock.tick(30);  // not connected: neither sent nor counted
    net.connect();
    // Thirty ticks of 30 s make the 900 named in the log line. The tick before connecting was not
    // counted, or only 29 frames would follow.
    for (int i = 0; i < 30; ++i) clock.tick(30);
    EXPECT_EQ(net.socket->frames().size(), 30u);
    // Cleared so that the error must come from the 31st tick.
    net.log.lines.clear();
    clock.tick(30);
    EXPECT_EQ(net.socket->frames().size(), 30u);
    EXPECT_TRUE(net.log.contains("ERROR [ConnectionManager] User exceeded MAX_TIME_KEPT_ALIVE. Stayed for: 900"));

    net.cm().startPinging();  // 30 more
    // Starting again resets the count: 31 ticks send 30 pings, 30 + 30 = 60, and the last one is
    // refused.
    for (int i = 0; i < 31; ++i) clock.tick(30);
    EXPECT_EQ(net.socket->frames().size(), 60u);

    net.cm().stopPinging();
    EXPECT_EQ(clock.live(30), 0);
    clock.tick(30);
    EXPECT_EQ(net.socket->frames().size(), 60u);
}

TEST(ConnectionManager, WithoutAScheduleThereIsNoWatchAndNoPing) {
    NetFixture net;
    net.cm().init();
    EXPECT_TRUE(net.log.contains("error "));
    net.cm().startPinging();  // harmless
    net.connect();
    EXPECT_TRUE(net.socket->frames().empty());
}

TEST(ConnectionManager, TheNetworkWatchRaisesOnlyChanges) {
    NetFixture net;
    std::vector<std::string> raised;
    auto l1 = net.bus.listen(AppEvent::NETWORK_LOST, [&](platform::mvc::Event& e) { raised.push_back(e.type()); });
    auto l2 = net.bus.listen(AppEvent::NETWORK_RESTORED, [&](platform::mvc::Event& e) { raised.push_back(e.type()); });

    EXPECT_TRUE(net.cm().checkNetwork());  // no reachability service: always reachable, nothing raised
    EXPECT_TRUE(raised.empty());

    std::optional<bool> up = true;
    // Captures the variable by reference, so assigning up changes the next answer.
    net.cm().setReachability([&] { return up; });
    struct Step {
        bool up;
        std::vector<std::string> raised;
        bool lost;
    };
    // The order matters, as each row starts from the state the row before it left.
    const std::vector<Step> steps = {
        {true, {"networkRestored"}, false},  // the first check finds the network
        {true, {}, false},
        {false, {"networkLost"}, true},
        {false, {}, true},
        {true, {"networkRestored"}, false},
    };
    for (const auto& s : steps) {
        raised.clear();
        up = s.up;
        // The return value is the present state and comes back on each check, while the events
        // mark only a change.
        EXPECT_EQ(net.cm().checkNetwork(), s.up);
        EXPECT_EQ(raised, s.raised);
        EXPECT_EQ(net.cm().networkLost(), s.lost);
        EXPECT_EQ(net.cm().isReachable(), s.up);
    }
}

TEST(ConnectionManager, TheWatchRunsOnTheFrameClockAndHearsTheDevice) {
    NetFixture net;
    platform::services::ServiceLoop loop;
    platform::testing::FakeDevice device(loop);
    platform::display::Juggler juggler;
    // Mapped under the interface type, not as FakeDevice.
    net.injector.mapValue<platform::services::Device>(device);
    net.injector.mapValue(juggler);
    std::vector<std::string> raised;
    auto l1 = net.bus.listen(AppEvent::NETWORK_LOST, [&](platform::mvc::Event& e) { raised.push_back(e.type()); });
    auto l2 = net.bus.listen(AppEvent::NETWORK_RESTORED, [&](platform::mvc::Event& e) { raised.push_back(e.type()); });

    net.cm().init();  // start-up reads the network at once
    EXPECT_EQ(raised, (std::vector<std::string>{"networkRestored"}));
    device.setReachable(false);  // its notice waits on the loop: only the watch can see it
    // 9.9 s is short of the 10 s period; the next 0.2 s makes 10.1 and lets the watch run once.
    juggler.advanceTime(9.9);
    EXPECT_EQ(raised.size(), 1u);
    juggler.advanceTime(0.2);
    EXPECT_EQ(raised, (std::vector<std::string>{"networkRestored", "networkLost"}));
    loop.poll();  // the late notice finds nothing new
    EXPECT_EQ(raised.size(), 2u);

    device.setReachable(true);  // the change notice comes on the loop
    loop.poll();
    EXPECT_EQ(raised, (std::vector<std::string>{"networkRestored", "networkLost", "networkRestored"}));

    // The ping runs on the same clock: one every 30 s while connected.
    net.connect();
    net.cm().startPinging();
    // The pings fall due at 30 s and 60 s, and the two steps add up to 60.05 s, so both are
    // covered.
    juggler.advanceTime(30.05);
    juggler.advanceTime(30);
    EXPECT_EQ(net.socket->frames().size(), 2u);
    net.cm().stopPinging();
    // Long enough for two more pings if the schedule were still alive.
    juggler.advanceTime(60);
    EXPECT_EQ(net.socket->frames().size(), 2u);
}
