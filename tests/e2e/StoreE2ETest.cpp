// Chip purchases over a real socket against the scripted game server, with the scripted App Store
// and Google Play, on both platforms: the order, the store, the proof and the purchase log.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "app/ProcessState.h"
#include "client/store/StoreFixture.h"
#include "commands/ConnectionMessageCmd.h"
#include "commands/response/CreateMobileOrderRespCmd.h"
#include "commands/response/VerifyAndroidPurchaseRespCmd.h"
#include "commands/response/VerifyIOSPurchaseRespCmd.h"
#include "events/ConnectionEvent.h"
#include "events/ServerResponse.h"
#include "models/MessageController.h"
#include "models/ServiceManager.h"
#include "net/ConnectionManager.h"
#include "platform/mvc/CommandMap.h"
#include "support/FakeGameServer.h"

using namespace std::chrono_literals;
using okey::testsupport::FakeGameServer;
using Json = nlohmann::ordered_json;
using Outcome = platform::services::PurchaseOutcome;

namespace {

// The maker string picks the platform under test: it goes to useMaker, and the tests compare it
// with IOS to choose the script and the fake store.
constexpr const char* IOS = "Test iOS Device";
constexpr const char* ANDROID = "Android Test Device";

// One signed-in client wired by hand: the real connection, controllers and purchase model on a
// private bus and injector, with both stores faked. Each case builds a new one after its server,
// because the constructor reads the server's host and port. The members' order matters: the
// command map holds references to the bus and injector above it, and the listeners, declared last,
// are dropped first, while the bus and the list they write to still exist.
struct StoreClient {
    platform::testing::FakeServices fake;  // its loop also drives the socket
    platform::mvc::EventBus bus;
    platform::mvc::Injector injector;
    platform::mvc::CommandMap commands{bus, injector};
    std::shared_ptr<platform::display::Sprite> root = std::make_shared<platform::display::Sprite>();
    std::vector<std::string> raised;
    platform::core::ConnectionBag listeners;

    StoreClient(const FakeGameServer& server, const std::string& maker) {
        // The user, the server address and the shown dialogs are process-wide, so what an earlier
        // case left behind is cleared before the new values are set.
        okey::resetProcessState();
        okey::testing::DialogRecorder::shown.clear();
        okey::testing::useMaker(maker);
        okey::UserInfo::fbId = "1001";
        okey::AppConstants::SERVER_URL = server.host();
        okey::AppConstants::SERVER_PORT = server.port();
        okey::ViewManager::instance().init(root);
        // Dialogs are replaced by a recorder, so a test reads their titles without drawing
        // anything.
        okey::ViewManager::instance().mapViewClass(okey::ViewKeys::DIALOG,
                                                   [] { return std::make_shared<okey::testing::DialogRecorder>(); });
        fake.appStore.catalogue = okey::testing::iosCatalogue();
        fake.googlePlay.catalogue = okey::testing::androidCatalogue();
        injector.mapValue(bus);
        injector.mapValue(fake.loop);
        // The explicit template argument maps the fake under its interface, which is the type the
        // purchase code is written against.
        injector.mapValue<platform::services::AppStore>(fake.appStore);
        injector.mapValue<platform::services::GooglePlay>(fake.googlePlay);
        injector.mapSingleton<okey::ConnectionManager>();
        injector.mapSingleton<okey::MessageController>();
        injector.mapSingleton<okey::ServiceManager>();
        injector.mapSingleton<okey::AppPurchases>();
        // The path of a server answer: the incoming message event runs ConnectionMessageCmd, and
        // the three response events below it run the commands for the order and for each
        // platform's proof. Without one of these mappings the matching answer would have no
        // command to run.
        commands.map<okey::ConnectionMessageCmd>(std::string(okey::ConnectionEvent::INCOMING_MESSAGE));
        commands.map<okey::CreateMobileOrderRespCmd>(std::string(okey::ServerResponse::CREATE_MOBILE_ORDER));
        commands.map<okey::VerifyAndroidPurchaseRespCmd>(std::string(okey::ServerResponse::VERIFY_ANDROID_PURCHASE));
        commands.map<okey::VerifyIOSPurchaseRespCmd>(std::string(okey::ServerResponse::VERIFY_IOS_PURCHASE));
        for (const char* t : {okey::PostEvent::IN_APP_PURCHASE_INITIATED, okey::PostEvent::IN_APP_PURCHASE_FAILED,
                              okey::PostEvent::IN_APP_PURCHASE_SUCCESSFUL})
            listeners += bus.listen(t, [this](platform::mvc::Event& e) { raised.push_back(e.type()); });
        // The clock stands still at 250 ms. The tests make an order string before the purchase and
        // script it as the id the server must receive, so both calls have to give the same result.
        purchases().msSinceStart = [] { return std::int64_t{250}; };
    }
    ~StoreClient() { okey::resetProcessState(); }
    okey::AppPurchases& purchases() { return injector.get<okey::AppPurchases>(); }
    okey::ConnectionManager& cm() { return injector.get<okey::ConnectionManager>(); }
    // Runs the client's loop until the condition holds or the time is up. The result is false on a
    // timeout, so callers assert it; with a condition that is never true it is a plain wait that
    // keeps the client running.
    bool pumpUntil(const std::function<bool()>& done, std::chrono::milliseconds t = 5s) {
        return okey::testsupport::pumpUntil(
            done, [this] { fake.loop.poll(); }, t);
    }
    // Connects, sets the store up and loads the packs.
    void open() {
        // The connection comes first, then the store set-up, then the request for packs. Packs
        // arrive through the loop, so callers may use products() only after the last wait here.
        // ASSERT returns from this function alone, not from the test that called it.
        cm().connect();
        ASSERT_TRUE(pumpUntil([&] { return cm().isConnectedToServer(); }));
        purchases().init();
        purchases().setProducts(std::nullopt);
        purchases().getProducts();
        ASSERT_TRUE(pumpUntil([&] { return purchases().areProductsReady(); }));
    }
    std::vector<std::string> dialogTitles() const {
        std::vector<std::string> titles;
        for (const auto& d : okey::testing::DialogRecorder::shown) titles.push_back(d.title);
        return titles;
    }
};

// The pack expected at the front of the loaded list, since the tests buy products()->front() and
// script this id. The maker is compared as a std::string because two char pointers would compare
// by address.
std::string packOf(const char* maker) {
    return std::string(maker) == IOS ? "com.tolvane.kestrova.chip.ios.2" : "com.tolvane.kestrova.chip.and.2";
}

// The order step that every purchase starts with; the server creates the order.
void scriptOrder(FakeGameServer& server, const std::string& orderId, const std::string& pack, int result = 0) {
    // The script is strictly ordered: "oaa" opens it, then come the order and its log entry, and
    // the answer goes out after both have arrived. A result other than 0 refuses the order.
    server.expect("oaa")
        .expect("pua", {{"uid", "1001"}, {"oId", orderId}, {"pId", pack}})
        .expect("pux", {{"ev", "CREATING_ORDER"}, {"pId", pack}, {"uid", "1001"}})
        .reply({{"k", "pua"}, {"result", result}, {"oId", orderId}, {"pId", pack}});
}

TEST(StoreE2E, AVerifiedPurchaseOnEachPlatform) {
    for (const char* maker : {IOS, ANDROID}) {
        SCOPED_TRACE(maker);
        const bool ios = std::string(maker) == IOS;
        const std::string pack = packOf(maker);
        FakeGameServer server;
        StoreClient client(server, maker);
        // Made before the connection opens, so that the whole script is in place when the first
        // message arrives.
        const std::string orderId = client.purchases().createOrderString(pack);
        scriptOrder(server, orderId, pack);
        // The purchase is logged before the proof is sent, on both platforms.
        server.expect("pux", {{"ev", "PURCHASED"}, {"pId", pack}});
        // The platforms differ in the proof and in what follows it. The App Store side sends a
        // receipt with its transaction id, which the answer repeats. The Google Play side sends a
        // signature, and logs one more step after the credit request "aak", once the item is
        // consumed.
        if (ios) {
            server
                .expect("pue", {{"uid", "1001"},
                                {"oId", orderId},
                                {"pId", pack},
                                {"rec", "receipt-trans-1"},
                                {"transId", "trans-1"}})
                .reply({{"k", "pue"}, {"result", 0}, {"transId", "trans-1"}})
                .expect("aak");
        } else {
            server.expect("pud", {{"uid", "1001"}, {"oId", orderId}, {"pId", pack}, {"sig", "signature"}})
                .reply({{"k", "pud"}, {"result", 0}})
                .expect("aak")
                .expect("pux", {{"ev", "CONSUMED"}, {"pId", pack}});
        }
        client.open();
        client.purchases().startPurchase(client.purchases().products()->front());
        ASSERT_TRUE(client.pumpUntil([&] { return server.scriptDone(); }));
        // The server may finish its script before the client has raised its last event, so the
        // event is awaited separately.
        ASSERT_TRUE(client.pumpUntil(
            [&] { return !client.raised.empty() && client.raised.back() == "inAppPurchaseSuccessful"; }));
        EXPECT_EQ(client.raised, (std::vector<std::string>{"inAppPurchaseInitiated", "inAppPurchaseSuccessful"}));
        EXPECT_EQ(client.dialogTitles(), std::vector<std::string>{"Tebrikler!"});
        // Each store has its own way of closing a paid purchase: the transaction is finished, or
        // the item is consumed and so no longer owned.
        if (ios) EXPECT_EQ(client.fake.appStore.finished, std::vector<std::string>{"trans-1"});
        else EXPECT_TRUE(client.fake.googlePlay.owned.empty());
        EXPECT_TRUE(server.verify());
    }
}

// Both endings send "pub" with the order id, so the server can drop the order. They differ in the
// log text and in the dialog: a cancel is silent, a failure tells the player.
TEST(StoreE2E, CancelledAndFailedPurchasesCancelTheOrder) {
    struct Case {
        const char* what;
        const char* maker;
        Outcome outcome;
        // The log entry carries the store's error code after a colon: a failure with code 3 is
        // logged as ORDER_FAILED:3, while a cancel has no code.
        const char* ev;
        std::vector<std::string> dialogs;
    };
    const std::vector<Case> cases{
        {"App Store cancel", IOS, {Outcome::Kind::Cancelled, 0}, "CANCELLED_ORDER", {}},
        {"App Store failure", IOS, {Outcome::Kind::Fails, 3}, "ORDER_FAILED:3", {"Satın Alma Başarısız!"}},
        {"Google Play cancel", ANDROID, {Outcome::Kind::Cancelled, 0}, "CANCELLED_ORDER", {}},
        {"Google Play failure", ANDROID, {Outcome::Kind::Fails, 6}, "ORDER_FAILED:6", {"Satın Alma Başarısız!"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string pack = packOf(c.maker);
        FakeGameServer server;
        // The client owns the fake stores, so it must exist before the outcome of the next
        // purchase can be queued.
        StoreClient client(server, c.maker);
        (std::string(c.maker) == IOS ? client.fake.appStore.purchases : client.fake.googlePlay.purchases)
            .next.push_back(c.outcome);
        const std::string orderId = client.purchases().createOrderString(pack);
        scriptOrder(server, orderId, pack);
        server.expect("pux", {{"ev", c.ev}, {"pId", pack}, {"uid", "1001"}}).expect("pub", {{"oId", orderId}});
        client.open();
        client.purchases().startPurchase(client.purchases().products()->front());
        ASSERT_TRUE(client.pumpUntil([&] { return server.scriptDone(); }));
        EXPECT_EQ(client.raised, (std::vector<std::string>{"inAppPurchaseInitiated", "inAppPurchaseFailed"}));
        EXPECT_EQ(client.dialogTitles(), c.dialogs);
        EXPECT_TRUE(server.verify());
    }
}

// When the proof is refused with result 2 there is no credit request, no dialog and no closing
// event. The stores part here: the App Store transaction is finished all the same, but the Google
// Play item stays unconsumed.
TEST(StoreE2E, AProofTheServerRefuses) {
    for (const char* maker : {IOS, ANDROID}) {
        SCOPED_TRACE(maker);
        const bool ios = std::string(maker) == IOS;
        const std::string pack = packOf(maker);
        FakeGameServer server;
        StoreClient client(server, maker);
        const std::string orderId = client.purchases().createOrderString(pack);
        scriptOrder(server, orderId, pack);
        server.expect("pux", {{"ev", "PURCHASED"}});
        if (ios) server.expect("pue").reply({{"k", "pue"}, {"result", 2}, {"transId", "trans-1"}});
        else server.expect("pud").reply({{"k", "pud"}, {"result", 2}});
        client.open();
        client.purchases().startPurchase(client.purchases().products()->front());
        ASSERT_TRUE(client.pumpUntil([&] { return server.scriptDone(); }));
        client.pumpUntil([] { return false; }, 150ms);  // anything the client still sends fails the script
        // Neither the successful nor the failed event follows, so a listener that waits for one
        // hears nothing after the start.
        EXPECT_EQ(client.raised, std::vector<std::string>{"inAppPurchaseInitiated"});
        EXPECT_TRUE(client.dialogTitles().empty());
        if (ios) {
            EXPECT_EQ(client.fake.appStore.finished, std::vector<std::string>{"trans-1"});
        } else {
            // Not consumed: the paid item stays with the player at the store.
            ASSERT_EQ(client.fake.googlePlay.owned.size(), 1u);
            EXPECT_TRUE(client.fake.googlePlay.consumed.empty());
        }
        EXPECT_TRUE(server.verify());
    }
}

TEST(StoreE2E, TheServerRefusingTheOrderStopsThePurchase) {
    const std::string pack = packOf(ANDROID);
    FakeGameServer server;
    StoreClient client(server, ANDROID);
    // The 5 is the server's result for the order; a value other than 0 ends the purchase before
    // the store is asked.
    scriptOrder(server, client.purchases().createOrderString(pack), pack, 5);
    client.open();
    client.purchases().startPurchase(client.purchases().products()->front());
    // The refusal is the script's last step, so the script can be done before the client has read
    // it. Waiting for the dialog as well closes that gap.
    ASSERT_TRUE(client.pumpUntil([&] { return server.scriptDone() && !client.dialogTitles().empty(); }));
    client.pumpUntil([] { return false; }, 100ms);
    EXPECT_EQ(client.dialogTitles(), std::vector<std::string>{"Hata"});
    EXPECT_TRUE(client.fake.googlePlay.bought.empty());
    // The initiated event is missing too: it is raised only once the server has accepted the
    // order.
    EXPECT_TRUE(client.raised.empty());
    EXPECT_TRUE(server.verify());
}

}  // namespace
