// A purchase from the tapped pack through the order, the store and the server's proof check,
// with the purchase log, on both platforms.
#include "StoreFixture.h"

#include "constants/Platforms.h"
#include "platform/services/Md5.h"

namespace okey::testing {
namespace {

using Outcome = platform::services::PurchaseOutcome;
using platform::services::GooglePlayPurchase;
// Passed to start() as the device maker, which selects the store. Tests compare these through
// std::string, because comparing the pointers would not compare the text.
constexpr const char* IOS = "Test iOS Device";
constexpr const char* ANDROID = "Android Test Device";

// The expected form of a purchase log message for player 1001. It needs a pack name, so the test
// with a null pId writes its message out in full.
Json logLine(const std::string& ev, const std::string& pack) {
    return {{"k", "pux"}, {"ev", ev}, {"pId", pack}, {"uid", "1001"}};
}

struct Shop : StoreRig {
    // Loads the packs and taps the first (the largest); returns its order id.
    std::string tapFirst(const std::string& maker) {
        // The pump delivers the products before product(0) is read. The bare sent() throws away
        // the messages so far, because each call takes what was sent since the last one; out then
        // starts with the order request. An empty answer means that the tap sent nothing.
        start(maker);
        purchases().getProducts();
        pump();
        sent();
        purchases().startPurchase(product(0));
        const auto out = sent();
        return out.empty() ? "" : out[0].value("oId", "");
    }
    // Plays the server's answer to an order request. A result of 0 lets the purchase go on to the
    // store; other values refuse it.
    void orderReply(const std::string& orderId, const std::string& productId, int result = 0) {
        arrive({{"k", "pua"}, {"result", result}, {"oId", orderId}, {"pId", productId}});
    }
    // Buys the pack through to the store's success; returns what the client sent for it.
    std::vector<Json> buy(const std::string& pack) {
        // The order id is made directly, without a tap, so buyingProduct stays as it was. Tests
        // that need a tapped pack call tapFirst() first. The returned list also holds earlier
        // messages that were not yet taken.
        const std::string orderId = purchases().createOrderString(pack);
        orderReply(orderId, pack);
        pump();
        return sent();
    }
};

TEST(PurchaseFlow, TheTapAsksForAnOrderNamedByPlayerTimeAndPack) {
    Shop s;
    s.start(IOS);
    s.purchases().getProducts();
    s.pump();
    // Drops the start-up messages so that the comparison below can be exact.
    s.sent();
    const auto pack = s.product(0);
    s.purchases().startPurchase(pack);
    // The three literals join into one string: player 1001, 4711 milliseconds since start, then
    // the pack. The hash of that string is the order id.
    const std::string orderId = platform::services::md5Hex(
        "1001"
        "4711"
        "com.tolvane.kestrova.chip.ios.2");
    EXPECT_EQ(s.sent(),
              (std::vector<Json>{
                  {{"k", "pua"}, {"uid", "1001"}, {"oId", orderId}, {"pId", "com.tolvane.kestrova.chip.ios.2"}},
                  logLine("CREATING_ORDER", "com.tolvane.kestrova.chip.ios.2")}));
    EXPECT_EQ(UserInfo::buyingProduct, pack);
    EXPECT_EQ(UserInfo::buyingProductId, "com.tolvane.kestrova.chip.ios.2");
    // A tap alone neither sets the waiting flag nor calls the store; both have to wait for the
    // server's answer.
    EXPECT_FALSE(UserInfo::waitingPurchase);
    EXPECT_TRUE(s.fake.appStore.bought.empty());

    // A second tap before the answer asks for an order of its own.
    s.purchases().msSinceStart = [] { return std::int64_t{4712}; };
    s.purchases().startPurchase(pack);
    const auto second = s.sent();
    ASSERT_EQ(second.size(), 2u);
    EXPECT_NE(second[0]["oId"], orderId);
}

TEST(PurchaseFlow, EachCreatedOrderGoesToTheStoreOnItsOwn) {
    Shop s;
    s.start(ANDROID);
    // No tap comes before these answers: the pack and order id in the answer are all the store
    // call needs. The second order does not wait for the first to finish.
    s.orderReply("order-1", "com.tolvane.kestrova.chip.and.1");
    s.orderReply("order-2", "com.tolvane.kestrova.chip.and.3");
    EXPECT_EQ(s.fake.googlePlay.bought,
              (std::vector<std::pair<std::string, std::string>>{{"com.tolvane.kestrova.chip.and.1", "order-1"},
                                                                {"com.tolvane.kestrova.chip.and.3", "order-2"}}));
    // The field keeps the order handed to the store last, so it cannot tell which of two open
    // orders a later notice belongs to.
    EXPECT_EQ(UserInfo::latestOrderId, "order-2");
    EXPECT_EQ(s.events(PostEvent::IN_APP_PURCHASE_INITIATED), 2);
}

TEST(PurchaseFlow, VerifiedPurchaseOnBothPlatforms) {
    for (const char* maker : {IOS, ANDROID}) {
        SCOPED_TRACE(maker);
        // A new rig for each platform. The check for exactly one dialog below relies on the second
        // pass starting with none recorded.
        Shop s;
        const bool ios = std::string(maker) == IOS;
        // The first product listed for each platform. It must be the pack that tapFirst() taps,
        // since the dialog takes its text from the tapped pack.
        const std::string pack = ios ? "com.tolvane.kestrova.chip.ios.2" : "com.tolvane.kestrova.chip.and.2";
        const std::string orderId = s.tapFirst(maker);
        s.orderReply(orderId, pack);
        EXPECT_TRUE(UserInfo::waitingPurchase);
        EXPECT_EQ(UserInfo::latestOrderId, orderId);
        EXPECT_EQ(s.events(PostEvent::IN_APP_PURCHASE_INITIATED), 1);
        // Google Play is handed the order id along with the pack; the App Store call carries the
        // pack alone, so there the client itself must remember the order.
        if (ios) EXPECT_EQ(s.fake.appStore.bought, std::vector<std::string>{pack});
        else EXPECT_EQ(s.fake.googlePlay.bought, (std::vector<std::pair<std::string, std::string>>{{pack, orderId}}));
        s.pump();  // the store's success

        const auto proof = s.sent();
        // The log line goes out first, then the proof. The stores use different messages: "pue"
        // with rec and transId, "pud" with sd and sig.
        ASSERT_EQ(proof.size(), 2u);
        EXPECT_EQ(proof[0], logLine("PURCHASED", pack));
        if (ios) {
            EXPECT_EQ(proof[1], (Json{{"k", "pue"},
                                      {"uid", "1001"},
                                      {"oId", orderId},
                                      {"pId", pack},
                                      {"rec", "receipt-trans-1"},
                                      {"transId", "trans-1"}}));
        } else {
            EXPECT_EQ(proof[1], (Json{{"k", "pud"},
                                      {"uid", "1001"},
                                      {"oId", orderId},
                                      {"pId", pack},
                                      {"sd", R"({"productId":")" + pack + R"("})"},
                                      {"sig", "signature"}}));
            EXPECT_TRUE(s.fake.googlePlay.consumed.empty()) << "nothing is consumed before the server credits it";
        }

        // The App Store answer names the transaction to finish. The Google Play answer names no
        // item, so the client has to know which proof it belongs to.
        if (ios) s.arrive({{"k", "pue"}, {"result", 0}, {"transId", "trans-1"}});
        else s.arrive({{"k", "pud"}, {"result", 0}});
        // Lets the fake store work through the consume that the answer started; its log line is
        // then in after.
        s.pump();
        const auto after = s.sent();
        ASSERT_FALSE(after.empty());
        // The "aak" request comes before anything about consuming. For the App Store just this
        // first message is checked.
        EXPECT_EQ(after[0], (Json{{"k", "aak"}}));
        ASSERT_EQ(DialogRecorder::shown.size(), 1u);
        EXPECT_EQ(DialogRecorder::shown[0].title, "Tebrikler!");
        EXPECT_EQ(DialogRecorder::shown[0].message, std::string(ios ? "1,000,000 Çip" : "2,500,000 Çip") +
                                                        " hesabınıza yüklendi, keyifli oyunlar dileriz.");
        EXPECT_EQ(s.events(PostEvent::IN_APP_PURCHASE_SUCCESSFUL), 1);
        if (ios) {
            EXPECT_EQ(s.fake.appStore.finished, std::vector<std::string>{"trans-1"});
        } else {
            EXPECT_EQ(s.fake.googlePlay.consumed, std::vector<std::string>{pack});
            EXPECT_EQ(after, (std::vector<Json>{{{"k", "aak"}}, logLine("CONSUMED", pack)}));
        }
    }
}

TEST(PurchaseFlow, RefusedOrderShowsHataAndStopsThere) {
    Shop s;
    const std::string orderId = s.tapFirst(ANDROID);
    // Three ways for an order to fail: a nonzero result, a result that is not a number, and a
    // result of 0 without an order id. Each one shows its own dialog, and the store is not called.
    s.orderReply(orderId, "com.tolvane.kestrova.chip.and.2", 3);
    s.arrive({{"k", "pua"}, {"result", "bad"}});
    s.arrive({{"k", "pua"}, {"result", 0}});  // created, but names no order
    EXPECT_TRUE(s.fake.googlePlay.bought.empty());
    EXPECT_TRUE(s.sent().empty());
    EXPECT_FALSE(UserInfo::waitingPurchase);
    // A refused order leaves no trace in the latest order id, even though the tap had already made
    // one.
    EXPECT_EQ(UserInfo::latestOrderId, "");
    ASSERT_EQ(DialogRecorder::shown.size(), 3u);
    EXPECT_EQ(DialogRecorder::shown[0].title, "Hata");
    EXPECT_EQ(DialogRecorder::shown[0].message, "Satın Almada Bir Sorun Oluştu.");
    // The log gives the number when there is one, as in 3, and "none" for the unreadable "bad".
    EXPECT_TRUE(s.logged("ERROR [CreateMobileOrderRespCmd] Error creating order. result: 3"));
    EXPECT_TRUE(s.logged("ERROR [CreateMobileOrderRespCmd] Error creating order. result: none"));
}

TEST(PurchaseFlow, FailuresAndCancelsAtTheStore) {
    struct Case {
        const char* what;
        const char* maker;
        Outcome outcome;
        bool waiting;  // false: the popup already cleared the flag
        const char* ev;
        bool dialog;
    };
    // A failure puts the store's code into the log event, so code 7 gives "ORDER_FAILED:7", and
    // shows a dialog just while the player is still waiting. A cancel carries no code and shows no
    // dialog, even with the flag set.
    const std::vector<Case> cases{
        {"App Store failure", IOS, {Outcome::Kind::Fails, 2}, true, "ORDER_FAILED:2", true},
        {"App Store failure, not waiting", IOS, {Outcome::Kind::Fails, 2}, false, "ORDER_FAILED:2", false},
        {"App Store cancel", IOS, {Outcome::Kind::Cancelled, 0}, true, "CANCELLED_ORDER", false},
        {"Google Play cancel (-1005)", ANDROID, {Outcome::Kind::Cancelled, 0}, true, "CANCELLED_ORDER", false},
        {"Google Play failure", ANDROID, {Outcome::Kind::Fails, 7}, true, "ORDER_FAILED:7", true},
        {"Google Play failure, not waiting", ANDROID, {Outcome::Kind::Fails, -1}, false, "ORDER_FAILED:-1", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Shop s;
        // The outcome must be queued before orderReply() starts the purchase; otherwise the fake
        // store would not use it for this one.
        const bool ios = std::string(c.maker) == IOS;
        (ios ? s.fake.appStore.purchases : s.fake.googlePlay.purchases).next.push_back(c.outcome);
        const std::string pack = ios ? "com.tolvane.kestrova.chip.ios.2" : "com.tolvane.kestrova.chip.and.2";
        const std::string orderId = s.tapFirst(c.maker);
        s.orderReply(orderId, pack);
        // Has to stand between the two calls: the order reply sets the flag to true, and the pump
        // delivers the outcome that reads it.
        UserInfo::waitingPurchase = c.waiting;
        s.pump();
        // Whatever the outcome and the flag, the server gets the log line and then "pub" with the
        // order that came to nothing.
        EXPECT_EQ(s.sent(), (std::vector<Json>{logLine(c.ev, pack), {{"k", "pub"}, {"oId", orderId}}}));
        EXPECT_EQ(s.events(PostEvent::IN_APP_PURCHASE_FAILED), 1);
        ASSERT_EQ(DialogRecorder::shown.size(), c.dialog ? 1u : 0u);
        if (c.dialog) {
            EXPECT_EQ(DialogRecorder::shown[0].title, "Satın Alma Başarısız!");
            EXPECT_EQ(DialogRecorder::shown[0].message,
                      "Çip alma talebiniz sonuçlanmadı, kısa süre içinde tekrar deneyebilirsiniz.");
        }
    }
}

TEST(PurchaseFlow, NoticesBeforeAnyTapInTheRunSendNullIds) {
    for (const char* maker : {IOS, ANDROID}) {
        SCOPED_TRACE(maker);
        Shop s;
        s.start(maker);
        s.sent();
        // The notices are raised directly on the fake stores, without a purchase. Google Play
        // reports a cancel as failure -1005, which must be logged as CANCELLED_ORDER and not as
        // ORDER_FAILED.
        if (UserInfo::isIOS) s.fake.appStore.onPurchaseCancelled.emit();
        else s.fake.googlePlay.onPurchaseFailed.emit(-1005);
        // With no tap there is neither a pack nor an order, and both are sent as JSON null rather
        // than as empty text.
        EXPECT_EQ(s.sent(),
                  (std::vector<Json>{{{"k", "pux"}, {"ev", "CANCELLED_ORDER"}, {"pId", nullptr}, {"uid", "1001"}},
                                     {{"k", "pub"}, {"oId", nullptr}}}));
    }
    // A transaction the App Store reports again from an earlier run has no order in this one.
    Shop s;
    s.start(IOS);
    s.sent();
    s.fake.appStore.onPurchased.emit({"com.tolvane.kestrova.chip.ios.1", "r", "t-old"});
    const auto out = s.sent();
    // The log line and the proof. The proof still goes out, with a null order, so a transaction
    // from an earlier run can reach the server.
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[1]["oId"], nullptr);
}

TEST(PurchaseFlow, AppStoreProofCarriesTheOrderOfItsOwnPack) {
    Shop s;
    s.start(IOS);
    // Two successes are queued because both purchases are open at the same time and are settled by
    // the same pump.
    s.fake.appStore.purchases.next = {{Outcome::Kind::Succeeds, 0}, {Outcome::Kind::Succeeds, 0}};
    s.purchases().continueWithOrder("order-A", "com.tolvane.kestrova.chip.ios.1");
    s.purchases().continueWithOrder("order-B", "com.tolvane.kestrova.chip.ios.2");
    s.sent();
    s.pump();
    std::vector<std::pair<std::string, std::string>> proofs;  // pack, order
    // Each success also sends a log line, so the proofs are picked out by their key.
    for (const auto& m : s.sent())
        if (m["k"] == "pue") proofs.emplace_back(m["pId"], m["oId"]);
    // When the first success arrives the latest order is already order-B. Taking the order from
    // there would put order-B on both proofs, so the client has to look it up by pack.
    EXPECT_EQ(proofs,
              (std::vector<std::pair<std::string, std::string>>{{"com.tolvane.kestrova.chip.ios.1", "order-A"},
                                                                {"com.tolvane.kestrova.chip.ios.2", "order-B"}}));
    EXPECT_EQ(UserInfo::latestOrderId, "order-B");
}

TEST(PurchaseFlow, RefusedProofs) {
    // App Store: the transaction is finished all the same, and nothing is shown or raised.
    {
        Shop s;
        // The order made by this tap is left unanswered; it sets the tapped pack and clears the
        // sent messages. buy() then makes its own order for the same pack.
        s.tapFirst(IOS);
        s.buy("com.tolvane.kestrova.chip.ios.2");
        s.arrive({{"k", "pue"}, {"result", 9}, {"transId", "trans-1"}});
        EXPECT_EQ(s.fake.appStore.finished, std::vector<std::string>{"trans-1"});
        EXPECT_TRUE(DialogRecorder::shown.empty());
        EXPECT_EQ(s.events(PostEvent::IN_APP_PURCHASE_SUCCESSFUL), 0);
        // No "aak" request follows a refusal, since no chips were credited.
        EXPECT_TRUE(s.sent().empty());
    }
    // Google Play: a refused proof leaves the item owned, and later chains pass it by.
    {
        Shop s;
        s.tapFirst(ANDROID);
        s.buy("com.tolvane.kestrova.chip.and.2");
        s.arrive({{"k", "pud"}, {"result", 4}});
        s.pump();
        EXPECT_TRUE(s.fake.googlePlay.consumed.empty());
        EXPECT_TRUE(DialogRecorder::shown.empty());
        EXPECT_EQ(s.events(PostEvent::IN_APP_PURCHASE_SUCCESSFUL), 0);

        // A second purchase that the server accepts starts a consume chain while the refused item
        // is still owned. The chain must take and.1 and leave and.2 alone.
        s.buy("com.tolvane.kestrova.chip.and.1");
        s.arrive({{"k", "pud"}, {"result", 0}});
        s.pump();
        EXPECT_EQ(s.fake.googlePlay.consumed, std::vector<std::string>{"com.tolvane.kestrova.chip.and.1"});
        ASSERT_EQ(s.fake.googlePlay.owned.size(), 1u);
        EXPECT_EQ(s.fake.googlePlay.owned[0].itemId, "com.tolvane.kestrova.chip.and.2");
    }
}

TEST(PurchaseFlow, AProofThatNeverLeftIsNeverConsumedInTheRun) {
    Shop s;
    s.start(ANDROID, false);  // the proof is dropped: no connection
    // Starts at the store step, because with no connection there is no order answer to wait for.
    // The purchase itself succeeds and the item becomes owned.
    s.purchases().continueWithOrder("order-1", "com.tolvane.kestrova.chip.and.3");
    s.pump();
    EXPECT_EQ(s.fake.googlePlay.owned.size(), 1u);
    // An answer that cannot belong to it, and a later chain, leave the item owned.
    s.purchases().androidProofAnswered(true);
    // The inventory still lists the item, so it stays unconsumed because the client holds it back
    // and not because it is missing from the list.
    s.fake.googlePlay.onInventoryLoaded.emit(s.fake.googlePlay.owned);
    s.pump();
    EXPECT_TRUE(s.fake.googlePlay.consumed.empty());
}

TEST(PurchaseFlow, AProofLostWithItsConnectionIsNotAnsweredByTheNextOne) {
    Shop s;
    s.tapFirst(ANDROID);
    s.buy("com.tolvane.kestrova.chip.and.1");  // its answer never comes
    s.arrive({{"k", "raa"}, {"result", 0}});   // a new connection
    s.arrive({{"k", "oaa"}, {"result", 0}});
    s.buy("com.tolvane.kestrova.chip.and.3");
    // A single answer without an item name, after two proofs. If the proof from the old connection
    // were still waiting, this answer would go to and.1, and an item the server did not credit
    // would be consumed.
    s.arrive({{"k", "pud"}, {"result", 0}});
    s.pump();
    EXPECT_EQ(s.fake.googlePlay.consumed, std::vector<std::string>{"com.tolvane.kestrova.chip.and.3"});
    ASSERT_EQ(s.fake.googlePlay.owned.size(), 1u);
    EXPECT_EQ(s.fake.googlePlay.owned[0].itemId, "com.tolvane.kestrova.chip.and.1");
}

TEST(PurchaseFlow, ConsumeChainTakesTheNewItemThenTheLastListedLeftovers) {
    Shop s;
    const std::string A = "com.tolvane.kestrova.chip.and.1", B = "com.tolvane.kestrova.chip.and.4",
                      C = "com.tolvane.kestrova.chip.and.5";
    // Two items left from an earlier run, owned before the service starts. Unlike a refused or
    // unsent proof of this run, they may be consumed later in the chain.
    s.fake.googlePlay.owned = {GooglePlayPurchase{B, "old", "{}", "s"}, GooglePlayPurchase{C, "old", "{}", "s"}};
    s.start(ANDROID);  // the inventory at service start consumes nothing
    EXPECT_TRUE(s.fake.googlePlay.consumed.empty());
    // Clears the start-up messages, so that what is read at the end belongs to this purchase.
    s.sent();
    s.buy(A);
    // Our owned list reads A, B, C once A is first.
    std::rotate(s.fake.googlePlay.owned.begin(), s.fake.googlePlay.owned.end() - 1, s.fake.googlePlay.owned.end());
    // The accepted proof of A is what sets the chain going; the leftovers had no answer of their
    // own.
    s.arrive({{"k", "pud"}, {"result", 0}});
    s.pump();
    // The credited item goes first, then the leftovers from the end of the list: of A, B, C, first
    // A, then C, then B.
    EXPECT_EQ(s.fake.googlePlay.consumed, (std::vector<std::string>{A, C, B}));
    std::vector<Json> consumed;
    // Keeps the log messages and leaves out others, such as the chip request.
    for (const auto& m : s.sent())
        if (m["k"] == "pux") consumed.push_back(m);
    EXPECT_EQ(consumed, (std::vector<Json>{logLine("CONSUMED", A), logLine("CONSUMED", C), logLine("CONSUMED", B)}));
    // The chain ends with no item pending. A name left here would mean that a consume was still
    // being waited for.
    EXPECT_EQ(s.purchases().pendingConsumeItemId(), "");
    EXPECT_TRUE(s.fake.googlePlay.owned.empty());
}

TEST(PurchaseFlow, AFailedConsumeRestsTheChain) {
    Shop s;
    s.tapFirst(ANDROID);
    s.buy("com.tolvane.kestrova.chip.and.2");
    // Set after the purchase and before the answer, so that the purchase succeeds and just the
    // consume fails.
    s.fake.googlePlay.consumeFails = true;
    s.arrive({{"k", "pud"}, {"result", 0}});
    s.pump();
    const auto out = s.sent();
    EXPECT_EQ(out.back(), logLine("CONSUME_FAILED", "com.tolvane.kestrova.chip.and.2"));
    // The fake records the attempt even when it fails, so a size of 1 shows that the consume was
    // tried once and not repeated. The item is still owned.
    EXPECT_EQ(s.fake.googlePlay.consumed.size(), 1u);
    EXPECT_EQ(s.fake.googlePlay.owned.size(), 1u);
}

TEST(PurchaseFlow, StoreCallsThatThrowAreLoggedAndThePurchaseStillStarts) {
    struct Case {
        const char* maker;
        const char* line;
    };
    const std::vector<Case> cases{
        {IOS, "ERROR [AppPurchases] Error at ios purchase. scripted failure of purchase"},
        {ANDROID, "ERROR [AppPurchases] Error at android purchase: scripted failure of purchase"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.maker);
        Shop s;
        s.start(c.maker);
        // Both fakes are set to throw, but start() has chosen the platform, so the expected log
        // line shows which one was called.
        s.fake.appStore.failOn("purchase");
        s.fake.googlePlay.failOn("purchase");
        s.purchases().continueWithOrder("o", "p");
        EXPECT_TRUE(s.logged(c.line));
        // The event comes in spite of the exception, so listeners hear of a started purchase even
        // when the store call failed.
        EXPECT_EQ(s.events(PostEvent::IN_APP_PURCHASE_INITIATED), 1);
    }
    Shop s;
    s.start(IOS);
    s.fake.appStore.failOn("finishTransaction");
    // A refused proof is enough to reach finishTransaction, since the transaction is finished
    // whatever the result. No purchase has to be played first.
    s.arrive({{"k", "pue"}, {"result", 1}, {"transId", "t"}});
    EXPECT_TRUE(s.logged("ERROR [AppPurchases] Error finishing transaction. scripted failure of finishTransaction"));
    // A Google Play success without a record does nothing.
    Shop g;
    g.start(ANDROID);
    g.sent();
    // The empty second argument stands for a success without its purchase record. Without a record
    // there is nothing to prove, so neither a log line nor a proof is sent.
    g.fake.googlePlay.onPurchased.emit("x", {});
    EXPECT_TRUE(g.sent().empty());
}

TEST(PurchaseFlow, SuccessDialogNamesTheTappedPackOfTheSamePlatform) {
    using platform::services::AppStoreProduct;
    using platform::services::GooglePlayItem;
    struct Case {
        const char* what;
        MobileProductPtr tapped;
        // Given separately from the pack, so that a pack of one store can be asked for under the
        // other.
        int platform;
        const char* name;
    };
    // The Google Play title loses its bracketed ending: "10,000 Çip (Kestrova)" becomes "10,000
    // Çip". With no tapped pack, or one from the other store, the name falls back to a general
    // phrase, so the dialog does not name a pack the player did not buy there.
    const std::vector<Case> cases{
        {"Google Play pack", std::make_shared<MobileProduct>(GooglePlayItem{"a", "10,000 Çip (Kestrova)", "", 0}),
         Platforms::ANDROID, "10,000 Çip"},
        {"App Store pack", std::make_shared<MobileProduct>(AppStoreProduct{"i", "50,000 Çip", ""}), Platforms::IOS,
         "50,000 Çip"},
        {"no pack tapped", nullptr, Platforms::IOS, "Almış Olduğunuz Çip"},
        {"a pack of the other store", std::make_shared<MobileProduct>(AppStoreProduct{"i", "50,000 Çip", ""}),
         Platforms::ANDROID, "Almış Olduğunuz Çip"},
    };
    for (const auto& c : cases) {
        UserInfo::buyingProduct = c.tapped;
        EXPECT_EQ(AppPurchases::boughtName(c.platform), c.name) << c.what;
    }
    // This test writes the static directly and builds no Shop, so it clears the tapped pack itself
    // before the next test.
    UserInfo::reset();
}

}  // namespace
}  // namespace okey::testing
