// The store, settings, bug-report and rate-us screens of the signed-in app, driven by touch, against the scripted game
// server over a real socket and the scripted Google Play, rating kit and sound services.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "constants/Settings.h"
#include "constants/ViewKeys.h"
#include "events/PostEvent.h"
#include "models/AppPurchases.h"
#include "models/Lobby.h"
#include "models/RatingTracker.h"
#include "models/User.h"
#include "net/ConnectionManager.h"
#include "platform/core/Runtime.h"
#include "platform/display/TextField.h"
#include "platform/sdl/HeadlessScreen.h"
#include "platform/testing/FakeAppStore.h"
#include "platform/testing/FakeGooglePlay.h"
#include "platform/testing/FakeRatingDialog.h"
#include "platform/testing/FakeSound.h"
#include "platform/ui/Button.h"
#include "platform/ui/PickerList.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/ToggleSwitch.h"
#include "support/AppE2EFixture.h"
#include "support/ScreenSettings.h"
#include "utils/SettingUtils.h"
#include "models/SoundManager.h"
#include "views/bugreport/VBugReport.h"
#include "views/notenoughchips/BuyChipsRenderer.h"
#include "views/notenoughchips/VNotEnoughChips.h"
#include "views/rateus/RatingStar.h"
#include "views/rateus/VRateUs.h"
#include "views/settings/SettingOption.h"
#include "views/settings/VSettings.h"

namespace okey {
namespace {

using namespace std::chrono_literals;
using Json = nlohmann::ordered_json;
using Outcome = platform::services::PurchaseOutcome;

// The dearest pack in the catalogue, so it is row 0 of the list, the row the Google Play purchase
// tests tap.
constexpr const char* BIG_PACK = "com.tolvane.kestrova.chip.and.2";

// The whole app on a harness, with fake store, rating and sound services put in the injector
// before start-up. A test usually signs in, opens a screen, scripts what the server must receive
// and answer, and only then taps. Events, plays and store calls are collected in the fakes and
// lists below for the checks at the end. Android is the default; one test switches to the iPhone
// before signing in.
class StoreScreensE2E : public testing::ServerE2EFixture {
protected:
    void SetUp() override {
        // The base set-up comes first, as the root and its injector are needed on the next line.
        ServerE2EFixture::SetUp();
        auto& in = root->context()->injector();
        // Listed out of price order on purpose, so the row checks prove that the screen sorts.
        play.catalogue = {{"com.tolvane.kestrova.chip.and.1", "10,000 Çip (Kestrova)", "4.99 TRY", 4990000},
                          {BIG_PACK, "2,500,000 Çip (Kestrova)", "199.99 TRY", 199990000},
                          {"com.tolvane.kestrova.chip.and.3", "", "", 0},  // the store sent neither
                          {"com.tolvane.kestrova.chip.and.4", "100,000 Çip (Kestrova)", "19.99 TRY", 19990000}};
        in.mapValue<platform::services::GooglePlay>(play);
        in.mapValue<platform::services::RatingDialog>(rating);
        in.mapValue<platform::services::Sound>(sound);
        sound.known = {"click", "add_chips"};  // the root hands the sound manager its services at start
        for (const char* t : {PostEvent::IN_APP_PURCHASE_INITIATED, PostEvent::IN_APP_PURCHASE_FAILED,
                              PostEvent::IN_APP_PURCHASE_SUCCESSFUL})
            listeners += bus().listen(t, [this](platform::mvc::Event& e) { raised.push_back(e.type()); });
    }
    void TearDown() override {
        // Listeners go first. They point into this fixture, and some tests add ones that refer to
        // their own local counters, which are already gone by now.
        listeners.clear();
        // The settings are process-wide, so one test's muted sounds would carry over to the next.
        SettingUtils::instance().reset();
        ServerE2EFixture::TearDown();
    }

    // Everything up to a usable lobby: start-up, Facebook login, the scripted server exchange and
    // the loaded packs. Services and platform flags must be set before this call. A failed ASSERT
    // ends this helper but not the test.
    void signIn() {
        scriptSignIn();
        startAndLoad();
        ASSERT_TRUE(waitForFacebookButton());
        ASSERT_TRUE(h.tap(*facebookButton()));
        ASSERT_TRUE(pumpUntil([this] { return authorized == 1 && server.scriptDone(); }));
        // The packs are loaded on their own schedule, so the end of the login script does not mean
        // that the store is ready.
        ASSERT_TRUE(pumpUntil([this] { return purchases().areProductsReady(); }));
        h.background(0.1);  // away and back: the app is active, so its sounds play
        h.advanceFrames(2);
        ASSERT_TRUE(UserInfo::appActive);
    }

    AppPurchases& purchases() { return root->context()->injector().get<AppPurchases>(); }
    User& user() { return root->context()->injector().get<User>(); }
    // The cast result is dereferenced unchecked, so the view must exist and have this type. It
    // need not be open: a test reads the settings view's message field after the panel has closed.
    VNotEnoughChips& popup() {
        return *std::dynamic_pointer_cast<VNotEnoughChips>(ViewManager::instance().getView(ViewKeys::BUY_CHIPS));
    }
    VSettings& settings() {
        return *std::dynamic_pointer_cast<VSettings>(ViewManager::instance().getView(ViewKeys::SETTINGS));
    }
    bool isOpen(const char* key) { return ViewManager::instance().isOpen(key); }
    // The footer's settings button over the room list; the slide up closes both beneath it.
    void openSettings() {
        tapNamed("footerSettings");
        // Long enough for the slide to end. Another test stops at 0.2 s to catch the panel
        // halfway.
        h.advance(0.6);
        ASSERT_TRUE(isOpen(ViewKeys::SETTINGS));
    }
    // Besides pressing the node this proves that it can be pressed: tap gives false when the touch
    // is not taken, as during a slide.
    void tapNamed(const char* name) {
        auto* node = h.find(name);
        ASSERT_NE(node, nullptr) << name;
        ASSERT_TRUE(h.tap(*node)) << name;
    }
    // Enters text as a player does, with the tap first to put the cursor in the field. Tests that
    // do not care about typing call setText directly.
    void type(platform::ui::TextInput& input, const std::string& text) {
        ASSERT_TRUE(h.tap(input));
        input.insertText(text);
    }
    bool popupOpen() { return ViewManager::instance().isOpen(ViewKeys::BUY_CHIPS); }

    // The footer's store button, over the room list.
    void openPopup() {
        tapNamed("footerBuyChips");
        h.advanceFrames(2);
        ASSERT_TRUE(popupOpen());
    }
    std::string footerChips() { return h.text(h.find("footerChips")); }
    BuyChipsRenderer* row(int i) { return dynamic_cast<BuyChipsRenderer*>(popup().list()->rendererAt(i)); }
    std::vector<std::string> rowTexts() {
        std::vector<std::string> out;
        for (int i = 0; i < static_cast<int>(popup().list()->itemCount()); ++i)
            out.push_back(row(i) ? row(i)->chipText() + "|" + row(i)->priceText() : "<none>");
        return out;
    }

    // The order the server makes for whatever pack the client asks for.
    void scriptOrder(const std::string& pack, int result = 0) {
        // The order id is not known in advance here, so the answer copies it from the request.
        // Only the user and the pack are checked.
        server.expect("pua", {{"uid", "1001"}, {"pId", pack}})
            .replyWith([result](const Json& pua) {
                return Json{{"k", "pua"}, {"result", result}, {"oId", pua["oId"]}, {"pId", pua["pId"]}};
            })
            .expect("pux", {{"ev", "CREATING_ORDER"}, {"pId", pack}, {"uid", "1001"}});
    }
    // The steps after the store has taken the money: log, proof, credit, consumption. The chips in
    // the "aak" answer are the player's new total, not the amount bought: 2,500 held plus
    // 2,500,000 bought is scripted as 2,502,500. The optional pause sits between the proof and its
    // answer, so a test can act while the purchase is still open.
    void scriptCredit(const std::string& pack, double chips, std::chrono::milliseconds before = 0ms) {
        server.expect("pux", {{"ev", "PURCHASED"}, {"pId", pack}}).expect("pud", {{"pId", pack}});
        if (before.count() > 0) server.pause(before);
        server.reply({{"k", "pud"}, {"result", 0}})
            .expect("aak")
            .reply({{"k", "aak"}, {"chips", chips}})
            .expect("pux", {{"ev", "CONSUMED"}, {"pId", pack}});
    }

    void backKey() { h.runtime().key(platform::core::keys::Back); }
    // Empty while no dialog is shown, even if the view still holds an old title, so tests can wait
    // for a title to appear or check that it has gone.
    std::string dialogTitle() { return h.shown(h.find("dialogTitle")) ? h.text(h.find("dialogTitle")) : ""; }
    std::string dialogMessage() { return h.text(h.find("dialogMessage")); }
    // Counts from the start of the server, sign-in included, so a test expects totals and not what
    // came since its last check.
    int sent(const std::string& k) {
        const auto all = server.receivedMessages();
        return static_cast<int>(std::ranges::count_if(all, [&](const Json& m) { return m["k"] == k; }));
    }
    long plays(const std::string& name) { return std::ranges::count(sound.plays, name); }

    // The stores share the fixture's loop, so their answers come in while the test pumps the
    // socket.
    platform::testing::FakeGooglePlay play{loop};
    platform::testing::FakeAppStore appStore{loop};  // mapped only by the iPhone's test
    platform::testing::FakeRatingDialog rating;
    platform::testing::FakeSound sound;
    std::vector<std::string> raised;
    platform::core::ConnectionBag listeners;
};

// The full road of one purchase: tap, order, store, proof, credit, dialog, footer, and the popup
// closing by itself.
TEST_F(StoreScreensE2E, ATappedPackIsBoughtVerifiedAndCredited) {
    signIn();
    EXPECT_EQ(footerChips(), "$2,500");
    openPopup();
    EXPECT_EQ(popup().title(), "Çip Satın Al");
    EXPECT_EQ(popup().description(), "Daha çok Çip, daha çok heyecan!");
    // Highest price first; the pack the store sent without title or price lists last.
    EXPECT_EQ(rowTexts(), (std::vector<std::string>{"2,500,000 Çip |199.99 TRY", "100,000 Çip |19.99 TRY",
                                                    "10,000 Çip |4.99 TRY", "|"}));

    // Both parts are scripted before the tap, since a message the script does not expect counts as
    // a failure.
    scriptOrder(BIG_PACK);
    scriptCredit(BIG_PACK, 2502500);
    ASSERT_TRUE(h.tap(*row(0)));
    ASSERT_TRUE(pumpUntil([this] { return popup().waiting(); })) << ::testing::PrintToString(server.failures());
    // The wait overlay starts without its close button, so the player cannot leave it right after
    // the tap.
    EXPECT_FALSE(h.shown(popup().waitCloseButton()));
    // Both conditions are needed: the script ends with the consumption log, while the chips come
    // from the "aak" answer before it.
    ASSERT_TRUE(pumpUntil([this] { return server.scriptDone() && user().chips() == 2502500.0; }));
    EXPECT_TRUE(server.verify());
    EXPECT_EQ(play.bought.size(), 1u);
    EXPECT_TRUE(play.owned.empty());  // consumed once credited
    EXPECT_EQ(dialogTitle(), "Tebrikler!");
    EXPECT_EQ(dialogMessage(), "2,500,000 Çip hesabınıza yüklendi, keyifli oyunlar dileriz.");
    EXPECT_EQ(plays("add_chips"), 1);
    EXPECT_EQ(footerChips(), "$2,502,500");
    // The verified purchase slides the popup away.
    h.advance(0.6);
    EXPECT_FALSE(popupOpen());
    EXPECT_EQ(raised, (std::vector<std::string>{"inAppPurchaseInitiated", "inAppPurchaseSuccessful"}));
}

// On an iPhone: the App Store's packs in its own wording, and its proof verified by transaction.
TEST_F(StoreScreensE2E, AnAppStorePackIsBoughtAndItsTransactionFinished) {
    appStore.catalogue = {{"com.tolvane.kestrova.chip.ios.1", "50,000 Çip", "9.99 TRY"},
                          {"com.tolvane.kestrova.chip.ios.2", "1,000,000 Çip", "99.99 TRY"}};
    // Mapped, with the platform flags set, before signIn runs the start-up; the packs are loaded
    // during that call.
    root->context()->injector().mapValue<platform::services::AppStore>(appStore);
    UserInfo::platform = 1;
    UserInfo::isIOS = true;
    signIn();
    openPopup();
    // The App Store wording differs from Google Play's: the word after the amount is dropped, and
    // the currency is shown as TL where the store sent TRY.
    EXPECT_EQ(rowTexts(), (std::vector<std::string>{"1,000,000|99.99 TL", "50,000|9.99 TL"}));
    const std::string pack = "com.tolvane.kestrova.chip.ios.2";
    scriptOrder(pack);
    // The transaction id is made by the fake store, so the answer copies it from the proof. No
    // consumption step follows on this platform.
    server.expect("pux", {{"ev", "PURCHASED"}, {"pId", pack}})
        .expect("pue", {{"pId", pack}})
        .replyWith([](const Json& pue) {
            return Json{{"k", "pue"}, {"result", 0}, {"transId", pue["transId"]}};
        })
        .expect("aak")
        .reply({{"k", "aak"}, {"chips", 1002500}});
    ASSERT_TRUE(h.tap(*row(0)));
    ASSERT_TRUE(pumpUntil([this] { return server.scriptDone() && user().chips() == 1002500.0; }));
    h.advanceFrames(2);
    EXPECT_TRUE(server.verify());
    // Exactly one transaction is closed for the one purchase made.
    EXPECT_EQ(appStore.finished.size(), 1u);
    EXPECT_EQ(dialogMessage(), "1,000,000 Çip hesabınıza yüklendi, keyifli oyunlar dileriz.");
    EXPECT_EQ(footerChips(), "$1,002,500");
}

TEST_F(StoreScreensE2E, CancelledRefusedAndFailedPurchasesLeaveTheChips) {
    struct Case {
        const char* what;
        Outcome outcome;
        int orderResult;
        const char* ev;  // the purchase log's last step
        std::string title, message;
    };
    const std::vector<Case> cases{
        {"cancelled at the store", {Outcome::Kind::Cancelled, 0}, 0, "CANCELLED_ORDER", "", ""},
        {"refused by the store",
         {Outcome::Kind::Fails, 6},
         0,
         "ORDER_FAILED:6",
         "Satın Alma Başarısız!",
         "Çip alma talebiniz sonuçlanmadı, kısa süre içinde tekrar deneyebilirsiniz."},
        {"order refused by the server", {}, 5, nullptr, "Hata", "Satın Almada Bir Sorun Oluştu."},
    };
    signIn();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        raised.clear();
        play.purchases.next = {c.outcome};
        openPopup();
        scriptOrder(BIG_PACK, c.orderResult);
        if (c.ev) server.expect("pux", {{"ev", c.ev}, {"pId", BIG_PACK}}).expect("pub");
        ASSERT_TRUE(h.tap(*row(0)));
        ASSERT_TRUE(pumpUntil([&] { return server.scriptDone() && (c.title.empty() || !dialogTitle().empty()); }));
        pumpUntil([] { return false; }, 150ms);  // anything more the client sends fails the script
        EXPECT_TRUE(server.verify());
        EXPECT_EQ(user().chips(), 2500.0);
        EXPECT_EQ(footerChips(), "$2,500");
        EXPECT_EQ(dialogTitle(), c.title);
        if (!c.title.empty()) {
            EXPECT_EQ(dialogMessage(), c.message);
        }
        // The popup stays with its list, the overlay gone, the purchase fields cleared.
        EXPECT_TRUE(popupOpen());
        EXPECT_FALSE(popup().waiting());
        EXPECT_EQ(popup().list()->itemCount(), 4u);
        EXPECT_FALSE(UserInfo::waitingPurchase);
        if (c.ev) {
            EXPECT_EQ(raised, (std::vector<std::string>{"inAppPurchaseInitiated", "inAppPurchaseFailed"}));
        }
        // The back key is the popup's alone, a dialog over it included: the popup slides away
        // and the dialog stays for its button.
        int heardBack = 0;
        auto hearing = bus().listen(AppEvent::PRESSED_BACK, [&](platform::mvc::Event&) { ++heardBack; });
        backKey();
        h.advance(0.6);
        EXPECT_FALSE(popupOpen());
        EXPECT_EQ(heardBack, 0);
        EXPECT_EQ(dialogTitle(), c.title);
        if (!c.title.empty()) tapNamed("dialogAccept");
        h.advanceFrames(2);
        EXPECT_EQ(dialogTitle(), "");
        EXPECT_TRUE(isOpen(ViewKeys::ROOM_LIST));
        h.advance(0.6);  // past the footer's lock
    }
    EXPECT_EQ(plays("add_chips"), 0);
}

// The purchase outlives its popup: closing it while the proof is unanswered must neither lose the
// credit nor repeat it when the popup opens again.
TEST_F(StoreScreensE2E, AnAnswerAfterThePopupClosedIsCreditedOnce) {
    signIn();
    openPopup();
    scriptOrder(BIG_PACK);
    // The server holds its answer to the proof for 800 ms, time enough for the popup to slide away
    // before the credit.
    scriptCredit(BIG_PACK, 2502500, 800ms);
    ASSERT_TRUE(h.tap(*row(0)));
    ASSERT_TRUE(pumpUntil([this] { return popup().waiting(); }));
    // The back key is the popup's alone: it slides away and nothing else hears the press.
    int heardBack = 0;
    listeners += bus().listen(AppEvent::PRESSED_BACK, [&](platform::mvc::Event&) { ++heardBack; });
    backKey();
    h.advance(0.6);
    EXPECT_FALSE(popupOpen());
    EXPECT_EQ(heardBack, 0);
    // The proof is on its way; the server holds its answer until the popup has gone.
    ASSERT_TRUE(pumpUntil([this] { return sent("pud") == 1; }));
    // Still the old balance: having sent the proof changes nothing, the chips wait for the server.
    EXPECT_EQ(user().chips(), 2500.0);
    ASSERT_TRUE(pumpUntil([this] { return server.scriptDone() && user().chips() == 2502500.0; }));
    h.advance(0.4);  // the dialog has dropped in
    EXPECT_EQ(dialogTitle(), "Tebrikler!");
    EXPECT_EQ(footerChips(), "$2,502,500");
    tapNamed("dialogAccept");
    openPopup();  // reopened: the list again, no second credit
    // Keeps the client running for a moment, so that a second credit request would show up in the
    // counts below.
    pumpUntil([] { return false; }, 200ms);
    EXPECT_TRUE(server.verify());
    // One "aak", one sound and one success event together show a single credit; a balance check
    // alone would miss a repeat, as the server sends a total.
    EXPECT_EQ(sent("aak"), 1);
    EXPECT_EQ(plays("add_chips"), 1);
    EXPECT_EQ(std::ranges::count(raised, std::string("inAppPurchaseSuccessful")), 1);
    EXPECT_FALSE(popup().waiting());
    EXPECT_EQ(popup().list()->itemCount(), 4u);
    EXPECT_EQ(footerChips(), "$2,502,500");
    EXPECT_EQ(heardBack, 0);
}

// The footer's store opens on screen however it was closed last: by the back key's slide, by
// a purchase's slide, and taps on the panel reach its rows again.
TEST_F(StoreScreensE2E, TheStoreReopensOnScreenAfterEachSlideDown) {
    const auto onStage = [this] {
        const auto panel = h.find("buyChipsPanel")->bounds(nullptr);
        const auto& stage = h.stage();
        return h.shown(h.find("buyChipsPanel")) && panel.x >= 0 && panel.y >= 0 &&
               panel.x + panel.width <= stage.stageWidth() && panel.y + panel.height <= stage.stageHeight();
    };
    signIn();
    openPopup();
    EXPECT_TRUE(onStage());
    backKey();
    h.advance(1.1);  // the slide, then the footer's lock
    ASSERT_FALSE(popupOpen());

    openPopup();
    EXPECT_TRUE(onStage()) << "reopened after the back key's slide";
    scriptOrder(BIG_PACK);
    scriptCredit(BIG_PACK, 2502500);
    ASSERT_TRUE(h.tap(*row(0)));
    ASSERT_TRUE(pumpUntil([this] { return server.scriptDone() && user().chips() == 2502500.0; }));
    h.advance(1.1);
    ASSERT_FALSE(popupOpen());
    tapNamed("dialogAccept");
    h.advanceFrames(2);

    openPopup();
    EXPECT_TRUE(onStage()) << "reopened after the purchase's slide";
    EXPECT_EQ(popup().title(), "Çip Satın Al");
    // The back key still reaches it and slides it away.
    backKey();
    h.advance(0.6);
    EXPECT_FALSE(popupOpen());
    EXPECT_TRUE(isOpen(ViewKeys::ROOM_LIST));
    EXPECT_TRUE(server.verify());
}

// The store button tapped while the settings panel is still sliding up: the popup takes the
// panel's place, and the lobby beneath keeps its page and footer.
TEST_F(StoreScreensE2E, TheStoreOpenedDuringASlideUpLeavesTheLobbyWhole) {
    signIn();
    tapNamed("footerSettings");
    // A third of the wait used elsewhere for this slide, so the panel is still on its way.
    h.advance(0.2);
    tapNamed("footerBuyChips");
    h.advance(0.6);
    EXPECT_TRUE(popupOpen());
    // The panel must be gone for good, and the end of its slide must not close the footer and room
    // list that now belong beneath the popup.
    EXPECT_FALSE(isOpen(ViewKeys::SETTINGS));
    EXPECT_TRUE(isOpen(ViewKeys::FOOTER));
    EXPECT_TRUE(isOpen(ViewKeys::ROOM_LIST));
    int heardBack = 0;
    listeners += bus().listen(AppEvent::PRESSED_BACK, [&](platform::mvc::Event&) { ++heardBack; });
    backKey();  // the room list would ask to leave the app; only the popup hears it
    h.advance(0.6);
    EXPECT_FALSE(popupOpen());
    EXPECT_EQ(heardBack, 0);
    EXPECT_FALSE(isOpen(ViewKeys::DIALOG));
    EXPECT_TRUE(isOpen(ViewKeys::FOOTER));
    EXPECT_TRUE(isOpen(ViewKeys::ROOM_LIST));
}

TEST_F(StoreScreensE2E, SettingsAreToggledSavedAndApplied) {
    signIn();
    openSettings();
    EXPECT_EQ(plays("click"), 1);            // the footer's button
    EXPECT_FALSE(isOpen(ViewKeys::FOOTER));  // closed beneath the panel
    EXPECT_EQ(settings().title(), "AYARLAR");
    EXPECT_TRUE(settings().soundsRow().selected());
    // Signed in with Facebook: the logout button, not the dead Facebook one.
    EXPECT_TRUE(h.shown(h.find("settingsLogout")));
    EXPECT_FALSE(h.shown(h.find("settingsFacebook")));

    // Sounds off: the mask of the three rows alone, without the game-requests bit.
    server.expect("aea", {{"s", 5}}).reply({{"k", "aea"}, {"result", 0}, {"s", 5}});
    ASSERT_TRUE(h.tap(settings().soundsRow().toggle()));
    EXPECT_FALSE(settings().soundsRow().selected());
    SoundManager::instance().playSound("click");  // nothing applies before the server answers
    EXPECT_EQ(plays("click"), 2);
    tapNamed("settingsClose");
    ASSERT_TRUE(pumpUntil([this] { return server.scriptDone() && SettingUtils::instance().mySettings() == 5; }));
    h.advance(0.6);
    EXPECT_FALSE(isOpen(ViewKeys::SETTINGS));
    EXPECT_TRUE(isOpen(ViewKeys::FOOTER));  // back with the lobby
    SoundManager::instance().playSound("click");
    EXPECT_EQ(plays("click"), 2);  // silent from now on

    // Opened again, silently now: the saved states, and a close without changes sends nothing.
    h.advance(0.6);
    openSettings();
    EXPECT_EQ(plays("click"), 2);
    EXPECT_FALSE(settings().soundsRow().selected());
    EXPECT_TRUE(settings().vibrationRow().selected());
    tapNamed("settingsClose");
    pumpUntil([] { return false; }, 150ms);
    EXPECT_TRUE(server.verify());
    EXPECT_EQ(sent("aea"), 1);
}

// Signed in with 15: an untouched close saves 13, and with vibration off 9, which applies only
// when the server accepts it.
TEST_F(StoreScreensE2E, TheSavedMaskIsTheRowsAlone) {
    signIn();
    ASSERT_EQ(SettingUtils::instance().mySettings(), 15);
    // Untouched: the game-requests bit has no row, so the close saves 13. Refused here, so the
    // server's 15 stays in force.
    server.expect("aea", {{"s", 13}}).reply({{"k", "aea"}, {"result", 1}});
    openSettings();
    tapNamed("settingsClose");
    ASSERT_TRUE(pumpUntil([this] { return server.scriptDone(); }));
    h.advance(1.2);
    EXPECT_EQ(SettingUtils::instance().mySettings(), 15);

    // Vibration off: 9; vibration stays on until the answer.
    server.expect("aea", {{"s", 9}}).pause(200ms).reply({{"k", "aea"}, {"result", 0}, {"s", 9}});
    openSettings();
    ASSERT_TRUE(settings().vibrationRow().selected());
    ASSERT_TRUE(h.tap(settings().vibrationRow().toggle()));
    tapNamed("settingsClose");
    ASSERT_TRUE(pumpUntil([this] { return sent("aea") == 2; }));
    EXPECT_TRUE(SettingUtils::instance().isEnabled(Settings::VIBRATION));
    ASSERT_TRUE(pumpUntil([this] { return server.scriptDone() && SettingUtils::instance().mySettings() == 9; }));
    EXPECT_FALSE(SettingUtils::instance().isEnabled(Settings::VIBRATION));
    h.advance(1.2);

    // Remembered 9 now: a close without changes sends nothing.
    openSettings();
    EXPECT_FALSE(settings().vibrationRow().selected());
    tapNamed("settingsClose");
    pumpUntil([] { return false; }, 150ms);
    EXPECT_TRUE(server.verify());
    EXPECT_EQ(sent("aea"), 2);
}

TEST_F(StoreScreensE2E, LoggingOutClosesTheConnectionAndReturnsToTheLogin) {
    signIn();
    auto& lobby = root->context()->injector().get<Lobby>();
    lobby.joinRequested(3);  // a room join still waiting for its reply
    openSettings();
    ASSERT_TRUE(h.tap(settings().vibrationRow().toggle()));
    tapNamed("settingsLogout");
    EXPECT_FALSE(root->context()->injector().get<ConnectionManager>().isConnectedToServer());
    EXPECT_EQ(lobby.pendingJoins(), 0u) << "no reply can come on the closed connection";
    ASSERT_TRUE(pumpUntil([this] { return isOpen(ViewKeys::LOGIN); }));
    EXPECT_FALSE(isOpen(ViewKeys::SETTINGS));
    EXPECT_EQ(std::ranges::count(facebook.calls(), std::string("logout")), 1);
    EXPECT_EQ(sent("aea"), 0);  // the toggles are not saved on this road
}

// The feedback pane and the bug-report popup are checked together, since both refuse an empty
// message and send the same "aeb" with the player's text in front and the log behind it.
TEST_F(StoreScreensE2E, FeedbackGoesWithTheLogAndAnEmptyMessageIsRefused) {
    signIn();
    openSettings();
    tapNamed("settingsReport");
    EXPECT_EQ(settings().title(), "Hata ve Görüş Bildir");
    ASSERT_FALSE(h.tap(*h.find("settingsSend")));  // the screen takes no touch while a pane slides
    h.advance(0.6);
    EXPECT_TRUE(h.shown(&settings().messageInput()));
    EXPECT_FALSE(h.shown(&settings().soundsRow()));

    // Spaces, a tab and a newline count as an empty message, because the text is trimmed before it
    // is judged.
    type(settings().messageInput(), "  \n\t ");
    tapNamed("settingsSend");
    h.advanceFrames(2);
    EXPECT_EQ(dialogTitle(), "Eksik Bilgi");
    EXPECT_EQ(dialogMessage(), "Lütfen mesaj bölümünü doldurunuz.");
    ViewManager::instance().closeView(ViewKeys::DIALOG);
    h.advanceFrames(1);
    // The refusal leaves the player on the pane to fill in the message, and nothing has gone to
    // the server.
    EXPECT_EQ(settings().state(), SettingsState::BUG_REPORT);
    EXPECT_EQ(sent("aeb"), 0);

    // A toggle changed before the send is not saved.
    settings().vibrationRow().setSelected(false);
    // Matched by a function because the log dump differs from run to run. What is fixed is the
    // start (trimmed text, blank line, platform and version, blank line, the bracket of the first
    // log entry) and one known entry somewhere in the dump.
    server.expect(
        "aeb",
        [](const Json& m) {
            // The default makes a report without this field fail the match instead of throwing.
            const std::string message = m.value("message", "");
            return m["email"] == "ayse@example.com" &&
                   message.starts_with("Masada donma oldu.\n\n< Platform: 2, Version: 1.4.2 >\n\n[") &&
                   message.find("Root started.") != std::string::npos;
        },
        "the message, two newlines and the log dump");
    // The spaces around both texts must be gone in what the server receives.
    settings().messageInput().setText("  Masada donma oldu. ");
    settings().emailInput().setText(" ayse@example.com ");
    tapNamed("settingsSend");
    ASSERT_TRUE(pumpUntil([this] { return server.scriptDone(); }));
    h.advanceFrames(2);
    EXPECT_EQ(dialogTitle(), "Teşekkürler");
    EXPECT_EQ(dialogMessage(), "Mesajınız gönderildi. En yakın zamanda adminlerimiz tarafından işleme alınacaktır.");
    h.advance(0.6);
    EXPECT_FALSE(isOpen(ViewKeys::SETTINGS));
    // A sent message is cleared, so the next visit starts with an empty field; compare the failed
    // send, which keeps it.
    EXPECT_TRUE(settings().messageInput().text().empty());
    pumpUntil([] { return false; }, 150ms);
    EXPECT_TRUE(server.verify());
    EXPECT_EQ(sent("aea"), 0);

    // The bug-report popup at the table follows the same rules.
    ViewManager::instance().closeView(ViewKeys::DIALOG);
    // Opened through the view manager, since this test never sits down at a table.
    ViewManager::instance().openView(ViewKeys::BUG_REPORT);
    h.advanceFrames(2);
    auto& report = *std::dynamic_pointer_cast<VBugReport>(ViewManager::instance().getView(ViewKeys::BUG_REPORT));
    EXPECT_TRUE(report.messageInput().promptShowing());
    tapNamed("bugReportSend");
    h.advanceFrames(2);
    EXPECT_EQ(dialogMessage(), "Lütfen mesaj bölümünü doldurunuz.");
    ViewManager::instance().closeView(ViewKeys::DIALOG);
    // The address is optional: left blank, it is sent as an empty string and not left out.
    server.expect("aeb", {{"email", ""}});
    type(report.messageInput(), "Taş kayboldu");
    tapNamed("bugReportSend");
    ASSERT_TRUE(pumpUntil([this] { return server.scriptDone(); }));
    h.advanceFrames(2);
    EXPECT_EQ(dialogTitle(), "Teşekkürler");
    EXPECT_FALSE(isOpen(ViewKeys::BUG_REPORT));
    const auto messages = server.receivedMessages();
    // The report is the script's only step, so the last message received is the one just sent.
    EXPECT_TRUE(messages.back()["message"].get<std::string>().starts_with("Taş kayboldu\n\n< Platform: 2"));
}

// Without a connection the player must not be thanked for a report that went nowhere.
TEST_F(StoreScreensE2E, AReportIsNotAcknowledgedWhileTheConnectionIsDown) {
    signIn();
    ViewManager::instance().openView(ViewKeys::BUG_REPORT);
    h.advanceFrames(2);
    auto& report = *std::dynamic_pointer_cast<VBugReport>(ViewManager::instance().getView(ViewKeys::BUG_REPORT));
    // Cut after the popup has opened, so the state is met at the moment of sending.
    root->context()->injector().get<ConnectionManager>().closeFromLogout();
    report.messageInput().setText("Bağlantı koptu");
    tapNamed("bugReportSend");
    h.advanceFrames(2);
    EXPECT_EQ(dialogTitle(), "Mesaj Gönderilemedi");
    EXPECT_TRUE(isOpen(ViewKeys::BUG_REPORT));
    EXPECT_EQ(report.messageInput().text(), "Bağlantı koptu");  // kept for another try
}

// Adds the rating screen's helpers to the store fixture. The stars are counted from 0, so star i
// stands for a rating of i + 1.
class RateUsE2E : public StoreScreensE2E {
protected:
    VRateUs& rateUs() {
        return *std::dynamic_pointer_cast<VRateUs>(ViewManager::instance().getView(ViewKeys::RATE_US));
    }
    RatingTracker& tracker() { return root->context()->injector().get<RatingTracker>(); }
    // By the footer's Rate Us while it shows (the player has not rated yet); afterwards as the
    // table opens it when the player leaves.
    void openRateUs() {
        if (h.shown(h.find("footerRateUs"))) tapNamed("footerRateUs");
        else ViewManager::instance().openView(ViewKeys::RATE_US);
        h.advanceFrames(1);
        ASSERT_TRUE(isOpen(ViewKeys::RATE_US));
    }
    void tapStar(int i) { ASSERT_TRUE(h.tap(rateUs().star(i))) << i; }
    // Opens the picker and taps its row.
    void pickImprovement(int row) {
        // The button opens the list, and the frame after it gives the rows time to be made;
        // without a row at that index the ASSERT stops before the tap.
        ASSERT_TRUE(h.tap(rateUs().picker().button()));
        h.advanceFrames(1);
        auto* r = rateUs().picker().list().rendererAt(row);
        ASSERT_NE(r, nullptr);
        ASSERT_TRUE(h.tap(*r));
        h.advanceFrames(1);
    }
};

TEST_F(RateUsE2E, StarsAndTheImprovementGoToTheServerAndFourOrMoreOfferTheStore) {
    struct Case {
        const char* what;
        std::vector<int> taps;  // stars tapped in order
        int improvement;        // row picked after the first tap, -1 for none
        int r;
        std::string mes;
        bool storePrompt;
    };
    const std::vector<Case> cases{
        {"three stars, the second improvement", {2}, 1, 3, "Oyunda bağlantım kopuyor.", false},
        {"four stars, no improvement", {3}, -1, 4, "", true},
        {"two stars and a choice, then five", {1, 4}, 0, 5, "", true},
    };
    signIn();
    ASSERT_TRUE(tracker().ready());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        rating.prompts.clear();
        openRateUs();
        EXPECT_TRUE(tracker().rateUsViewShown());
        // During the drop the stars take no touch and the buttons are hidden.
        EXPECT_FALSE(h.tap(rateUs().star(2)));
        EXPECT_FALSE(h.shown(h.find("rateUsSend")));
        h.advance(VRateUs::DROP_TIME + 0.05);
        EXPECT_EQ(rateUs().chosen(), 0);
        EXPECT_FALSE(rateUs().star(0).selected());
        EXPECT_FALSE(rateUs().improvementShown());
        for (std::size_t i = 0; i < c.taps.size(); ++i) {
            tapStar(c.taps[i]);
            h.advance(VRateUs::PICKER_ENTRY);
            if (i == 0 && c.improvement >= 0) pickImprovement(c.improvement);
        }
        EXPECT_EQ(rateUs().improvementShown(), c.r < 5);
        for (int s = 0; s < VRateUs::STARS; ++s) EXPECT_EQ(rateUs().star(s).selected(), s < c.r) << s;
        server.expect("oac", {{"r", c.r}, {"mes", c.mes}}).reply({{"k", "oac"}, {"result", 0}, {"r", c.r}});
        tapNamed("rateUsSend");
        h.advanceFrames(2);
        EXPECT_FALSE(isOpen(ViewKeys::RATE_US));
        EXPECT_EQ(user().appRating, c.r);
        EXPECT_FALSE(h.shown(h.find("footerRateUs")));  // "ratingGiven" hides it
        ASSERT_TRUE(pumpUntil([&] { return server.scriptDone() && tracker().myRating() == c.r; }));
        EXPECT_EQ(tracker().canRate(), c.r > 3);
        ASSERT_EQ(rating.prompts.size(), c.storePrompt ? 1u : 0u);
        if (c.storePrompt) {
            EXPECT_EQ(rating.prompts[0].message,
                      "Kestrova'yı beğendiysen, verdiğin yıldızlarla Google Play Store'da da bize desteğini "
                      "göstermekten çekinme!");
        }
    }
    EXPECT_TRUE(server.verify());
}

// Send needs a rating, and Later drops one: the star tapped before leaving is neither sent nor
// remembered.
TEST_F(RateUsE2E, SendingWithoutStarsAsksForThemAndLaterSendsNothing) {
    signIn();
    openRateUs();
    h.advance(VRateUs::DROP_TIME + 0.05);
    tapNamed("rateUsSend");
    h.advanceFrames(2);
    EXPECT_EQ(dialogTitle(), "Yıldız Seç");
    EXPECT_EQ(dialogMessage(), "Lütfen Kaç Yıldız Vereceğinizi Seçiniz!");
    EXPECT_TRUE(isOpen(ViewKeys::RATE_US));
    ViewManager::instance().closeView(ViewKeys::DIALOG);
    // With a star chosen, the Later button has something to throw away, which gives the checks
    // below their meaning.
    tapStar(4);
    tapNamed("rateUsLater");
    h.advanceFrames(2);
    EXPECT_FALSE(isOpen(ViewKeys::RATE_US));
    pumpUntil([] { return false; }, 150ms);
    EXPECT_EQ(sent("oac"), 0);
    // Still -1, the value of a player who has not rated.
    EXPECT_EQ(user().appRating, -1);
    EXPECT_TRUE(rating.prompts.empty());
}

// Every screen of this area as the player sees it at the tests' screen size, written to the
// screenshot folder (see ScreenSettings.h).
class StoreScreensPicture : public StoreScreensE2E {
protected:
    // The store's usual answer: every pack with its title and price.
    void SetUp() override {
        StoreScreensE2E::SetUp();
        std::erase_if(play.catalogue, [](const auto& item) { return item.title.empty(); });
    }

    // drawnThroughout: the renderer from the launch on, for screens over the backdrop that the
    // start-up draws; else only the finished screen is rasterised (quicker for long waits).
    void shoot(const std::string& name, const std::function<void()>& prepare, bool drawnThroughout = true) {
        const auto size = testsupport::screenSize();
        platform::sdl::HeadlessScreen screen(size.width, size.height);
        ASSERT_TRUE(screen.ok());
        platform::display::TextField::setTextRasterizer(screen.text());
        if (drawnThroughout) h.setRenderer(&screen.renderer());
        struct Detach {
            decltype(h)& harness;
            ~Detach() {
                harness.setRenderer(nullptr);
                platform::display::TextField::setTextRasterizer(nullptr);
            }
        } detach{h};
        prepare();
        h.setRenderer(&screen.renderer());
        const auto shot = h.capture();
        ASSERT_EQ(shot.width, size.width);
        EXPECT_TRUE(platform::assets::savePng(shot, testsupport::screenshotPath(name + "_" + size.text())));
    }
};

TEST_F(StoreScreensPicture, BuyChipsPopup) {
    shoot("buy_chips", [this] {
        signIn();
        // Opens the popup with a reason as its text, the way in that the footer's button does not
        // show.
        UIUtils::notEnoughChips("Masa Açmak İçin Yeterli Çipiniz Yok.");
        h.advance(0.5);
    });
}

TEST_F(StoreScreensPicture, Settings) {
    shoot("settings", [this] {
        signIn();
        openSettings();
        // One row off and the others as they were, so the picture shows both states of the switch.
        settings().vibrationRow().setSelected(false);
    });
}

TEST_F(StoreScreensPicture, SettingsFeedbackPane) {
    shoot("settings_feedback", [this] {
        signIn();
        openSettings();
        tapNamed("settingsReport");
        h.advance(0.6);
        settings().messageInput().setText("Masada donma oldu, taşlar geç geldi.");
    });
}

TEST_F(StoreScreensPicture, BugReport) {
    shoot("bug_report", [this] {
        signIn();
        ViewManager::instance().openView(ViewKeys::BUG_REPORT);
        h.advanceFrames(2);
    });
}

TEST_F(StoreScreensPicture, RateUs) {
    shoot("rate_us", [this] {
        signIn();
        ViewManager::instance().openView(ViewKeys::RATE_US);
        // Waits out the drop, as the stars take no touch before it ends.
        h.advance(1.2);
        auto& view = *std::dynamic_pointer_cast<VRateUs>(ViewManager::instance().getView(ViewKeys::RATE_US));
        // The third star is below five, so the improvement picker comes in; the wait after it lets
        // the picker arrive before the picture is taken.
        ASSERT_TRUE(h.tap(view.star(2)));
        h.advance(0.6);
    });
}

TEST_F(StoreScreensPicture, RateUsPickerOpen) {
    shoot("rate_us_picker", [this] {
        signIn();
        ViewManager::instance().openView(ViewKeys::RATE_US);
        h.advance(1.2);
        auto& view = *std::dynamic_pointer_cast<VRateUs>(ViewManager::instance().getView(ViewKeys::RATE_US));
        // Two stars also bring the picker, which must have arrived before its button is tapped.
        ASSERT_TRUE(h.tap(view.star(1)));
        h.advance(0.6);
        ASSERT_TRUE(h.tap(view.picker().button()));
        h.advanceFrames(2);
    });
}

TEST_F(StoreScreensPicture, BuyChipsWaiting) {
    shoot(
        "buy_chips_waiting",
        [this] {
            signIn();
            openPopup();
            // Puts the popup into its waiting state directly, so no order is made and no server
            // script is needed.
            popup().purchaseInitiated();
            // A little over a minute of app time. Drawing each of those frames would be slow,
            // hence the false below: the last state alone is rasterised.
            h.advance(61);
        },
        false);
}

}  // namespace
}  // namespace okey
