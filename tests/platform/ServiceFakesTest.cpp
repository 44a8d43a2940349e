/*
 * Checks that the fake services behave as the tests of the app rely on: they answer as scripted,
 * and those given a ServiceLoop answer on it after the asking call has returned. The tests connect
 * listeners that write short lines into heard, make calls, then drain the loop and compare the
 * lines in order. Failures come in two forms, an answer or signal that arrives later, or an error
 * returned at once by a call named to failOn(). The first tests cover the loop itself, including
 * its link to the Runtime.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Runtime.h"
#include "platform/services/ServiceLoop.h"
#include "platform/testing/FakeAppHost.h"
#include "platform/testing/FakeAppStore.h"
#include "platform/testing/FakeDevice.h"
#include "platform/testing/FakeFacebook.h"
#include "platform/testing/FakeGooglePlay.h"
#include "platform/testing/FakeHttp.h"
#include "platform/testing/FakeLocalNotifications.h"
#include "platform/testing/FakePush.h"
#include "platform/testing/FakeRatingDialog.h"
#include "platform/testing/FakeSound.h"
#include "platform/testing/FakeTcpSocket.h"

using namespace platform;
using namespace platform::testing;
using services::PurchaseOutcome;

namespace {

using Lines = std::vector<std::string>;

// Shared by all the tests here. heard collects what listeners report, and keep holds their
// connections for a whole test or for one row of a table.
struct Fakes : ::testing::Test {
    // Answers arrive on the loop, never inside the call that asked.
    void expectOnlyAfterPoll(const Lines& expected) {
        EXPECT_TRUE(heard.empty()) << "answered inside the call";
        // Runs the queued answers; the order of the lines then shows the order in which they were
        // posted.
        loop.drain();
        EXPECT_EQ(heard, expected);
        // Emptied so that a test can call this again for its next step.
        heard.clear();
    }
    services::ServiceLoop loop;
    Lines heard;
    std::vector<core::Connection> keep;
};

TEST_F(Fakes, ServiceLoopDropsAnswersOfAServiceThatIsGone) {
    // The loop holds an owner weakly, so this local is what keeps the first answer alive until the
    // poll.
    auto owner = std::make_shared<int>(0);
    loop.post(owner, [&] { heard.push_back("kept"); });
    // The temporary owner is gone once this statement ends, so its reference has expired when the
    // loop gets to the callback, which is then dropped.
    loop.post(std::weak_ptr<void>(std::make_shared<int>(0)), [&] { heard.push_back("gone"); });
    // Work posted from inside a callback waits for the next poll, so a callback that posts itself
    // again cannot hold up a single poll forever.
    loop.post([&] { loop.post([&] { heard.push_back("next poll"); }); });
    loop.poll();
    EXPECT_EQ(heard, (Lines{"kept"}));
    loop.poll();
    EXPECT_EQ(heard, (Lines{"kept", "next poll"}));
}

TEST_F(Fakes, ServiceLoopRunsFromTheRuntimeAlsoInTheBackground) {
    core::Runtime runtime;
    // The loop is polled in each step while this connection lasts. After the disconnect the third
    // callback stays queued and is not heard.
    auto polled = loop.pollFrom(runtime);
    loop.post([&] { heard.push_back("foreground"); });
    runtime.step(1.0 / 60);
    runtime.deactivate();
    loop.post([&] { heard.push_back("background"); });
    runtime.step(1.0 / 60);
    polled.disconnect();
    loop.post([&] { heard.push_back("after"); });
    runtime.step(1.0 / 60);
    EXPECT_EQ(heard, (Lines{"foreground", "background"}));
}

TEST_F(Fakes, SocketConnectOutcomes) {
    struct Case {
        FakeTcpSocket::Connect script;
        Lines expected;
    };
    // Refuse and SecurityError carry the same text and differ in the signal that brings it. Wait
    // gives no signal at all, as with a host that does not answer.
    const Case cases[] = {
        {FakeTcpSocket::Connect::Accept, {"connected"}},
        {FakeTcpSocket::Connect::Refuse, {"io: Connection refused"}},
        {FakeTcpSocket::Connect::SecurityError, {"security: Connection refused"}},
        {FakeTcpSocket::Connect::Wait, {}},
    };
    for (const auto& c : cases) {
        FakeTcpSocket s(loop);
        keep.push_back(s.onConnected.connect([&] { heard.push_back("connected"); }));
        keep.push_back(s.onIoError.connect([&](const std::string& e) { heard.push_back("io: " + e); }));
        keep.push_back(s.onSecurityError.connect([&](const std::string& e) { heard.push_back("security: " + e); }));
        keep.push_back(s.onClosed.connect([&] { heard.push_back("closed"); }));
        s.nextConnect = c.script;
        s.connect("127.0.0.1", 12044);
        expectOnlyAfterPoll(c.expected);
        EXPECT_EQ(s.connected(), c.script == FakeTcpSocket::Connect::Accept);
        // Lets go of this row's listeners while the socket they are connected to still exists.
        keep.clear();
    }
}

TEST_F(Fakes, SocketFramesDropsAndOwnClose) {
    FakeTcpSocket s(loop);
    std::string inbox;
    // The signal carries no bytes; the listener has to fetch them with readAvailable().
    keep.push_back(s.onData.connect([&] {
        auto b = s.readAvailable();
        inbox.append(b.begin(), b.end());
    }));
    keep.push_back(s.onClosed.connect([&] { heard.push_back("closed"); }));
    keep.push_back(s.onIoError.connect([&](const std::string& e) { heard.push_back("io: " + e); }));
    s.connect("h", 1);
    loop.drain();

    const std::string msg = R"({"k":"a"})";
    // One byte more than the text takes in the string's own terminating zero, which ends a frame
    // on the wire. frames() gives the text back without it.
    s.write({reinterpret_cast<const std::uint8_t*>(msg.data()), msg.size() + 1});  // with its 0x00
    EXPECT_TRUE(s.frames().empty());                                               // not before the flush
    s.flush();
    EXPECT_EQ(s.frames(), (Lines{msg}));

    // deliverFrame() adds the zero byte, while deliver() passes bytes as they are. Half a frame
    // therefore reaches the reader too: "one", a zero and "tw" make six bytes.
    s.deliverFrame("one");
    s.deliver("tw");
    loop.drain();
    EXPECT_EQ(inbox, std::string("one\0tw", 6));

    s.ioError("Connection reset");  // on an open connection: the error, then the close
    expectOnlyAfterPoll({"io: Connection reset", "closed"});
    EXPECT_FALSE(s.connected());

    // The same object can connect again after an error has closed it.
    s.connect("h", 1);
    loop.drain();
    // Queued but not yet handed over when close() follows, so it must be thrown away with the old
    // connection.
    s.deliver("late");
    s.close();  // our own close: no notice, and nothing queued for the old connection arrives
    // Removes the bytes read earlier, so anything found below could only be the late data.
    inbox.clear();
    loop.drain();
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(inbox.empty());

    s.connect("h", 1);
    loop.drain();
    // Unlike our own close(), an end made by the other side is announced.
    s.peerClose();
    expectOnlyAfterPoll({"closed"});
}

TEST_F(Fakes, HttpFailuresReachTheCaller) {
    FakeHttp http(loop);
    using Status = services::HttpResponse::Status;
    http.respond("https://host/doc.xml", "<radios/>");
    http.fail("https://host/secure", Status::SecurityError, "certificate");
    http.fail("https://host/io", Status::IoError, "reset");
    std::vector<services::HttpResponse> got;
    auto record = [&](const services::HttpResponse& r) { got.push_back(r); };
    for (const char* url :
         {"https://host/doc.xml", "https://host/secure", "https://host/io", "https://host/unscripted"})
        http.get(url, services::HttpKind::Document, record);
    EXPECT_TRUE(got.empty());
    loop.drain();
    ASSERT_EQ(got.size(), 4u);
    EXPECT_TRUE(got[0].ok());
    EXPECT_EQ(got[0].body, "<radios/>");
    EXPECT_EQ(got[1].status, Status::SecurityError);
    EXPECT_EQ(got[2].status, Status::IoError);
    EXPECT_EQ(got[3].status, Status::IoError);

    // Held answers come one by one when the test says.
    got.clear();
    // From here on requests are held until the test releases them, which lets it act while one is
    // still open.
    http.autoComplete = false;
    http.get("https://host/doc.xml", services::HttpKind::Document, record);
    http.get("https://host/io", services::HttpKind::Document, record);
    loop.drain();
    EXPECT_TRUE(got.empty());
    // Returns true because a request was waiting. Releasing it only queues the answer, so the loop
    // must still be drained.
    EXPECT_TRUE(http.completeNext());
    loop.drain();
    EXPECT_EQ(got.size(), 1u);
    http.completeAll();
    loop.drain();
    EXPECT_EQ(got.size(), 2u);
}

TEST_F(Fakes, FacebookOutcomes) {
    struct Case {
        FakeFacebook::Login login;
        std::string profileError;
        Lines expected;
    };
    // The two answers are scripted separately: a cancelled or unanswered login still gives a
    // profile, and the profile fails only where an error text is set.
    const Case cases[] = {
        {FakeFacebook::Login::Succeeds, "", {"logged in", "profile 1000"}},
        {FakeFacebook::Login::Cancelled, "", {"cancelled", "profile 1000"}},
        {FakeFacebook::Login::Fails, "graph down", {"failed", "profile error graph down"}},
        {FakeFacebook::Login::NoAnswer, "", {"profile 1000"}},
    };
    for (const auto& c : cases) {
        FakeFacebook fb(loop);
        keep.push_back(fb.onLoggedIn.connect([&] { heard.push_back("logged in"); }));
        keep.push_back(fb.onLoginCancelled.connect([&] { heard.push_back("cancelled"); }));
        keep.push_back(fb.onLoginFailed.connect([&] { heard.push_back("failed"); }));
        fb.loginOutcome = c.login;
        fb.profileError = c.profileError;
        // The list of permissions is kept letter for letter, with its uneven spacing.
        fb.login("email, user_birthday,user_friends");
        fb.requestProfile([&](const services::FacebookProfileResult& r) {
            heard.push_back(r.ok ? "profile " + r.profiles.at(0).id : "profile error " + r.error);
        });
        expectOnlyAfterPoll(c.expected);
        EXPECT_EQ(fb.permissions, "email, user_birthday,user_friends");
        keep.clear();
    }

    // A valid login at start is reported after init; friends fail as scripted; a call can fail.
    FakeFacebook fb(loop);
    keep.push_back(fb.onLoggedIn.connect([&] { heard.push_back("logged in"); }));
    keep.push_back(fb.onLoggedOut.connect([&] { heard.push_back("logged out"); }));
    // Set before init(), which reports a login that already exists.
    fb.validLogin = true;
    fb.friendsError = "no friends today";
    fb.init("app");
    fb.requestFriends([&](const services::FacebookFriendsResult& r) { heard.push_back(r.ok ? "friends" : r.error); });
    // Called before the loop has run, yet its notice comes last, since the three answers keep the
    // order of the calls. It also ends the valid login.
    fb.logout();
    expectOnlyAfterPoll({"logged in", "no friends today", "logged out"});
    EXPECT_FALSE(fb.hasValidLogin());
    fb.failOn("create");
    // The returned optional holds an error, so a value here means that the call failed.
    EXPECT_TRUE(fb.create().has_value());
}

TEST_F(Fakes, AppStorePurchasesAsScripted) {
    FakeAppStore store(loop);
    keep.push_back(store.onPurchased.connect([&](const services::AppStorePurchase& p) {
        heard.push_back("bought " + p.productId + " " + p.transactionId);
    }));
    keep.push_back(store.onPurchaseCancelled.connect([&] { heard.push_back("cancelled"); }));
    keep.push_back(
        store.onPurchaseFailed.connect([&](int code) { heard.push_back("failed " + std::to_string(code)); }));
    keep.push_back(store.onProductsLoaded.connect([&](const std::vector<services::AppStoreProduct>& ps) {
        heard.push_back("products " + std::to_string(ps.size()));
    }));
    keep.push_back(
        store.onProductsFailed.connect([&](int code) { heard.push_back("products failed " + std::to_string(code)); }));

    // Loading gives back just the products listed here; "chip.unknown" is left out without an
    // error, so one product arrives.
    store.catalogue = {{"chip.1", "10,000 Çip", "19.99 TRY"}, {"chip.2", "50,000 Çip", "49.99 TRY"}};
    // Used up in order, one for each purchase; the number beside Fails is the code that the
    // listener gets.
    store.purchases.next = {
        {PurchaseOutcome::Kind::Succeeds}, {PurchaseOutcome::Kind::Cancelled}, {PurchaseOutcome::Kind::Fails, 2}};
    store.loadProducts({"chip.1", "chip.unknown"});
    for (int i = 0; i < 3; ++i) store.purchase("chip.1");
    expectOnlyAfterPoll({"products 1", "bought chip.1 trans-1", "cancelled", "failed 2"});

    // With a code set, loading reports a failure in place of the list.
    store.productsFailCode = 5;
    store.loadProducts({"chip.1"});
    expectOnlyAfterPoll({"products failed 5"});

    // Set-up failures returned where the app checks them.
    for (const char* call : {"isSupported", "create", "storeAvailable", "setManualTransactionMode", "loadProducts",
                             "purchase", "finishTransaction"})
        store.failOn(call);
    // This query returns a plain bool with no room for an error.
    EXPECT_FALSE(store.isSupported()) << "a failed query reads as no";
    EXPECT_TRUE(store.create().has_value());
    EXPECT_TRUE(store.purchase("chip.1").has_value());
    EXPECT_TRUE(store.finishTransaction("t").has_value());
    loop.drain();
    EXPECT_TRUE(heard.empty());  // a failed call answers nothing
}

TEST_F(Fakes, GooglePlayPurchasesAndConsumesAsScripted) {
    FakeGooglePlay gp(loop);
    keep.push_back(gp.onReady.connect([&] { heard.push_back("ready"); }));
    keep.push_back(gp.onNotSupported.connect([&] { heard.push_back("not supported"); }));
    keep.push_back(
        gp.onPurchased.connect([&](const std::string& id, const std::vector<services::GooglePlayPurchase>& ps) {
            // The payload given to purchase() must come back with the purchase, as that is how an
            // order is matched to it.
            heard.push_back("bought " + id + " payload " + ps.at(0).developerPayload);
        }));
    keep.push_back(gp.onPurchaseFailed.connect([&](int code) { heard.push_back("failed " + std::to_string(code)); }));
    keep.push_back(gp.onConsumed.connect([&](const std::string& id) { heard.push_back("consumed " + id); }));
    keep.push_back(gp.onConsumeFailed.connect([&](const std::string& id) { heard.push_back("consume failed " + id); }));
    keep.push_back(gp.onItemsFailed.connect([&](int code, const std::string& text) {
        heard.push_back("items failed " + std::to_string(code) + " " + text);
    }));
    keep.push_back(gp.onInventoryFailed.connect([&] { heard.push_back("inventory failed"); }));

    gp.start("key");
    // There is no signal of its own for a cancelled purchase here: it arrives as a failure with
    // code -1005, unlike in the App Store fake.
    gp.purchases.next = {
        {PurchaseOutcome::Kind::Succeeds}, {PurchaseOutcome::Kind::Cancelled}, {PurchaseOutcome::Kind::Fails, 7}};
    gp.purchase("chip.1", "order-1");
    gp.purchase("chip.1", "order-2");
    gp.purchase("chip.1", "order-3");
    expectOnlyAfterPoll({"ready", "bought chip.1 payload order-1", "failed -1005", "failed 7"});

    // Of the three purchases one succeeded, so there is one item to use up and the second consume
    // fails.
    gp.consume("chip.1");
    gp.consume("chip.1");  // nothing left of it
    expectOnlyAfterPoll({"consumed chip.1", "consume failed chip.1"});

    // The failures are set before the calls they affect. Starting again on the same object now
    // reports that the store is not supported.
    gp.becomesReady = false;
    gp.itemsFailure = {3, "unavailable"};
    gp.inventoryFails = true;
    gp.start("key");
    gp.loadItems({"chip.1"});
    gp.loadInventory();
    expectOnlyAfterPoll({"not supported", "items failed 3 unavailable", "inventory failed"});

    gp.failOn("start");
    EXPECT_TRUE(gp.start("key").has_value());
}

TEST_F(Fakes, PushTokenFailureAndThrow) {
    FakePush push(loop);
    keep.push_back(push.onTokenRegistered.connect([&](const std::string& t) { heard.push_back("token " + t); }));
    keep.push_back(push.onRegistrationFailed.connect([&](const std::string& e) { heard.push_back("failed " + e); }));
    // Starting does not produce a token by itself; the test decides when one arrives, or whether
    // registration fails.
    push.start("app-id", "1234", true);
    expectOnlyAfterPoll({});  // no token until the service reports one
    push.reportToken("abc");
    expectOnlyAfterPoll({"token abc"});
    // Makes the next start() report a failure over the loop. failOn() below is the other case,
    // where start() itself returns the error.
    push.failureAtStart = "no play services";
    push.start("app-id", "1234", true);
    expectOnlyAfterPoll({"failed no play services"});
    push.failOn("start");
    EXPECT_TRUE(push.start("app-id", "1234", true).has_value());
}

TEST_F(Fakes, DeviceAlertsReachabilityAndThrows) {
    FakeDevice device(loop);
    // Alerts with this title are answered with this button by themselves, still over the loop. The
    // second alert has no entry and stays open until answerAlert() is called.
    device.alertAnswers["Güncel Sürüm"] = "Güncelle";
    device.showAlert("Güncel Sürüm", "m", {"Güncelle", "Daha Sonra"},
                     [&](const std::string& l) { heard.push_back(l); });
    device.showAlert("Çıkış", "m", {"Evet", "Hayır"}, [&](const std::string& l) { heard.push_back(l); });
    expectOnlyAfterPoll({"Güncelle"});
    // Returns true because an alert was open; its callback still waits for the loop.
    EXPECT_TRUE(device.answerAlert("Hayır"));
    expectOnlyAfterPoll({"Hayır"});

    // The signal carries no state, so the listener asks the device when it is called.
    keep.push_back(device.onReachabilityChanged.connect([&] { heard.push_back(device.reachable() ? "up" : "down"); }));
    device.setReachable(false);
    device.setReachable(false);  // no change, no notice
    expectOnlyAfterPoll({"down"});

    device.failOn("vibrate");
    device.failOn("showAlert");
    EXPECT_TRUE(device.vibrate().has_value());
    EXPECT_TRUE(device.showAlert("t", "m", {"Tamam"}, [](const std::string&) {}).has_value());
    // A call that fails must not be counted as done.
    EXPECT_EQ(device.vibrations, 0);
}

TEST_F(Fakes, NotificationsRatingSoundAndHost) {
    FakeLocalNotifications notes;
    // Notifications are stored by id: cancelling and scheduling again leaves one, with the new
    // delay.
    notes.schedule(12033, 3600, "Günlük Bonus", "text", "Hediye Çipi Al");
    notes.cancel(12033);
    notes.schedule(12033, 7200, "Günlük Bonus", "text", "Hediye Çipi Al");
    ASSERT_EQ(notes.pending.size(), 1u);
    EXPECT_EQ(notes.pending.at(12033).afterSeconds, 7200);
    notes.failOn("schedule");
    EXPECT_TRUE(notes.schedule(1, 1, "", "", "").has_value());

    FakeRatingDialog rating;
    rating.failOn("create");
    rating.failOn("showPrompt");
    EXPECT_TRUE(rating.create("id", {}, 0, 0, 0).has_value());
    EXPECT_TRUE(rating.showPrompt({}).has_value());
    // A prompt that failed to show is not recorded.
    EXPECT_TRUE(rating.prompts.empty());

    FakeSound sound;
    // Sounds not named here are ignored by play() and leave no trace in plays.
    sound.known = {"click", "turn_came"};
    sound.play("click");
    sound.play("turn_came");
    // Starting a sound again stops its own earlier run, which is noted in cuts; a different sound
    // goes on playing.
    sound.play("click");    // cuts the click still playing, not the other sound
    sound.play("missing");  // plays nothing
    EXPECT_EQ(sound.plays, (Lines{"click", "turn_came", "click"}));
    EXPECT_EQ(sound.cuts, (Lines{"click"}));

    FakeAppHost host;
    keep.push_back(host.onActivated.connect([&] { heard.push_back("activated"); }));
    keep.push_back(host.onBackKey.connect([&] { heard.push_back("back"); }));
    // This fake has no loop, so its signals are heard before the call returns and nothing needs
    // draining.
    host.activate();
    host.pressBack();
    EXPECT_EQ(heard, (Lines{"activated", "back"}));
}

}  // namespace
