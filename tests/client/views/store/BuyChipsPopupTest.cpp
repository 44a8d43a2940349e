// The buy-chips popup on the app's real context and display, with the scripted Google Play.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "client/app/AppFixture.h"
#include "constants/ViewKeys.h"
#include "events/PostEvent.h"
#include "models/AppPurchases.h"
#include "platform/display/MovieClip.h"
#include "platform/testing/FakeGooglePlay.h"
#include "platform/ui/Button.h"
#include "platform/ui/Theme.h"
#include "views/footer/VFooter.h"
#include "views/notenoughchips/AndroidBuyChipsRendererLight.h"
#include "views/notenoughchips/BuyChipsRenderer.h"
#include "views/notenoughchips/IOSBuyChipsRendererLight.h"
#include "views/notenoughchips/VNotEnoughChips.h"

namespace okey {
namespace {

using platform::services::AppStoreProduct;
using platform::services::GooglePlayItem;

// Reduces the products to their ids, so that one comparison checks the whole order.
std::vector<std::string> idsOf(const std::vector<MobileProductPtr>& products) {
    std::vector<std::string> ids;
    for (const auto& p : products) ids.push_back(p->id());
    return ids;
}

TEST(BuyChipsPrices, SortHighestFirstWithUnreadablePricesLast) {
    std::vector<MobileProductPtr> android;
    // The prices must compare as numbers: as plain text "4.99 TRY" would come before "199.99 TRY".
    // Item b has neither a price text nor an amount and goes last.
    for (const GooglePlayItem& item : std::vector<GooglePlayItem>{{"a", "10 Çip (Kestrova)", "4.99 TRY", 4990000},
                                                                  {"b", "", "", 0},
                                                                  {"c", "x", "199.99 TRY", 199990000},
                                                                  {"d", "y", "19.99 TRY", 19990000}})
        android.push_back(std::make_shared<MobileProduct>(item));
    // The second argument is the platform, with the same values as UserInfo::platform: 2 for
    // Google Play here and 1 for the App Store below.
    VNotEnoughChips::sortByPrice(android, 2);
    EXPECT_EQ(idsOf(android), (std::vector<std::string>{"c", "d", "a", "b"}));

    // The App Store key is the number the price text starts with; none sorts last, in order.
    std::vector<MobileProductPtr> ios;
    // Reading stops at the first character that does not belong to the number, so "1,299.99 TRY"
    // counts as 1 and lands below 4.99. The leading space of " 19.99 TRY" is skipped. "TRY 5"
    // starts with no number and counts as having none, like the empty text.
    for (const AppStoreProduct& item : std::vector<AppStoreProduct>{{"none1", "", "TRY 5"},
                                                                    {"small", "", "4.99 TRY"},
                                                                    {"none2", "", ""},
                                                                    {"big", "", " 19.99 TRY"},
                                                                    {"comma", "", "1,299.99 TRY"}})
        ios.push_back(std::make_shared<MobileProduct>(item));
    VNotEnoughChips::sortByPrice(ios, 1);
    EXPECT_EQ(idsOf(ios), (std::vector<std::string>{"big", "small", "comma", "none1", "none2"}));
}

TEST(BuyChipsRows, EachStoreWordsItsPack) {
    // The pack's own word is dropped after an amount, but a title that begins with it is kept
    // whole.
    EXPECT_EQ(IOSBuyChipsRendererLight::chipTextFor("50,000 Çip"), "50,000");
    EXPECT_EQ(IOSBuyChipsRendererLight::chipTextFor("Çip Paketi"), "Çip Paketi");
    EXPECT_EQ(IOSBuyChipsRendererLight::priceTextFor("29.99 TRY"), "29.99 TL");
    // Only the first TRY becomes TL; the second stays.
    EXPECT_EQ(IOSBuyChipsRendererLight::priceTextFor("TRY 29.99 TRY"), "TL 29.99 TRY");
    struct Case {
        std::string title, shown;
    };
    // The results fit a cut four characters after the start of "Çip". In "5,000 Çip (Kestrova)" it
    // starts at 6, so 10 characters stay, the space included. Where it is not found, -1 + 4 leaves
    // three, as in "Şöl". Shorter titles stay whole.
    for (const Case& c : std::vector<Case>{{"5,000 Çip (Kestrova)", "5,000 Çip "},
                                           {"5,000 Çip", "5,000 Çip"},
                                           {"Şölen", "Şöl"},  // no "Çip": three characters, never half of one
                                           {"Ç", "Ç"},
                                           {"", ""}})
        EXPECT_EQ(AndroidBuyChipsRendererLight::chipTextFor(c.title), c.shown) << c.title;
}

class BuyChipsPopupTest : public testing::AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        UserInfo::platform = 2;
        play.catalogue = catalogue();
        // The scripted store has to be mapped before the app starts, so that whatever asks the
        // injector for Google Play during the start gets this one.
        root->context()->injector().mapValue<platform::services::GooglePlay>(play);
        startAndLoad();
        purchases().init();
        // Passing no list makes the model use its built-in ids, which the catalogue below has to
        // match.
        purchases().setProducts(std::nullopt);  // the six default ids
        loop.drain();
    }
    // The ids do not follow the prices: number 2 is the dearest and number 1 the cheapest, so an
    // unsorted list would be noticed.
    static std::vector<GooglePlayItem> catalogue() {
        return {{"com.tolvane.kestrova.chip.and.1", "1,000 Çip (Kestrova)", "0.99 TRY", 990000},
                {"com.tolvane.kestrova.chip.and.2", "2,500,000 Çip (Kestrova)", "199.99 TRY", 199990000},
                {"com.tolvane.kestrova.chip.and.3", "100,000 Çip (Kestrova)", "19.99 TRY", 19990000},
                {"com.tolvane.kestrova.chip.and.4", "50,000 Çip (Kestrova)", "9.99 TRY", 9990000},
                {"com.tolvane.kestrova.chip.and.5", "25,000 Çip (Kestrova)", "7.99 TRY", 7990000},
                {"com.tolvane.kestrova.chip.and.6", "10,000 Çip (Kestrova)", "4.99 TRY", 4990000}};
    }
    void TearDown() override {
        AppFixture::TearDown();
        // Themes are installed globally, so they are removed once the app that used them is down.
        platform::ui::Theme::uninstallAll();
    }
    AppPurchases& purchases() { return root->context()->injector().get<AppPurchases>(); }
    // Needs a VNotEnoughChips on the BUY_CHIPS key, since the result of the cast is dereferenced
    // at once.
    VNotEnoughChips& popup() {
        return *std::dynamic_pointer_cast<VNotEnoughChips>(ViewManager::instance().getView(ViewKeys::BUY_CHIPS));
    }
    bool open() { return ViewManager::instance().isOpen(ViewKeys::BUY_CHIPS); }
    void post(const char* type) {
        PostEvent e(type);
        bus().dispatch(e);
    }
    // The scripted store answers through the loop, so the products are there only after it has
    // been drained.
    void loadProducts() {
        purchases().getProducts();
        loop.drain();
    }

    platform::testing::FakeGooglePlay play{loop};
};

TEST_F(BuyChipsPopupTest, OpensLoadingThenShowsFiveReachableRowsByPrice) {
    // With an empty catalogue the popup has no rows to show and has to open with its loader.
    play.catalogue.clear();  // the first load finds nothing
    UIUtils::notEnoughChips("Masa Açmak İçin Yeterli Çipiniz Yok.");
    h.advanceFrames(1);
    ASSERT_TRUE(open());
    EXPECT_EQ(popup().title(), "Yetersiz Çip");
    EXPECT_EQ(popup().description(), "Masa Açmak İçin Yeterli Çipiniz Yok.");
    EXPECT_TRUE(h.shown(h.find("buyChipsLoader")));
    EXPECT_TRUE(std::ranges::count(play.calls(), std::string("loadItems")) >= 1);

    // The popup is still open while the packs arrive, so it must swap the loader for the rows by
    // itself.
    play.catalogue = catalogue();
    loadProducts();
    h.advanceFrames(1);
    EXPECT_FALSE(h.shown(h.find("buyChipsLoader")));
    ASSERT_EQ(popup().list()->itemCount(), 6u);
    std::vector<std::string> prices;
    for (int i = 0; i < 6; ++i)
        if (auto* r = dynamic_cast<BuyChipsRenderer*>(popup().list()->rendererAt(i)); r && h.shown(r))
            prices.push_back(r->priceText());
    // The cheapest pack lies beyond the fifth row: the list holds five and does not scroll.
    EXPECT_EQ(prices, (std::vector<std::string>{"199.99 TRY", "19.99 TRY", "9.99 TRY", "7.99 TRY", "4.99 TRY"}));

    // Closed and opened again from the footer: the rows at once, no loader, the plain texts.
    ViewManager::instance().closeView(ViewKeys::BUY_CHIPS);
    ViewManager::instance().openView(ViewKeys::BUY_CHIPS);
    h.advanceFrames(1);
    // The title and the reason given with the earlier call must not carry over to a plain opening.
    EXPECT_EQ(popup().title(), "Çip Satın Al");
    EXPECT_EQ(popup().description(), "Daha çok Çip, daha çok heyecan!");
    EXPECT_FALSE(h.shown(h.find("buyChipsLoader")));
    EXPECT_EQ(popup().list()->itemCount(), 6u);
}

TEST_F(BuyChipsPopupTest, AppStorePacksShowInTheirOwnWords) {
    // Set before the popup opens, so that it builds App Store rows; the cast below checks for that
    // row class.
    UserInfo::platform = 1;
    std::vector<MobileProductPtr> packs;
    for (const AppStoreProduct& item :
         std::vector<AppStoreProduct>{{"i1", "50,000 Çip", "9.99 TRY"}, {"i2", "1,000,000 Çip", "99.99 TRY"}})
        packs.push_back(std::make_shared<MobileProduct>(item));
    ViewManager::instance().openView(ViewKeys::BUY_CHIPS);
    h.advanceFrames(1);
    // The packs go straight to the popup and do not pass through the purchases model.
    popup().setProducts(packs);
    h.advanceFrames(1);
    auto* first = dynamic_cast<IOSBuyChipsRendererLight*>(popup().list()->rendererAt(0));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->chipText(), "1,000,000");
    EXPECT_EQ(first->priceText(), "99.99 TL");
    EXPECT_EQ(packs[0]->id(), "i2");  // the list given is sorted in place
}

TEST_F(BuyChipsPopupTest, TheWaitOverlayOffersItsCloseAfterAMinute) {
    loadProducts();
    ViewManager::instance().openView(ViewKeys::BUY_CHIPS);
    h.advanceFrames(1);
    post(PostEvent::IN_APP_PURCHASE_INITIATED);
    EXPECT_TRUE(popup().waiting());
    EXPECT_FALSE(h.shown(popup().waitCloseButton()));
    // The veil lies over the popup during a purchase: a touch at the centre of the ordinary close
    // button hits the veil instead.
    EXPECT_EQ(h.hitAt(platform::testing::Harness::centreOf(*popup().closeButton()))->name, "buyChipsWaitVeil");
    h.advance(30);
    post(PostEvent::IN_APP_PURCHASE_INITIATED);  // a second start counts the minute again
    h.advance(31);
    // 61 seconds have passed since the first start but only 31 since the second. The next 30 bring
    // the second count to 61, and the button appears.
    EXPECT_FALSE(h.shown(popup().waitCloseButton()));
    h.advance(30);
    ASSERT_TRUE(h.shown(popup().waitCloseButton()));
    ASSERT_TRUE(h.tap(*popup().waitCloseButton()));
    EXPECT_FALSE(popup().waiting());
    // The overlay's close button ends only the waiting; the popup beneath stays open.
    EXPECT_TRUE(open());

    // A failure while the popup is open clears the purchase; while it is closed, it does not.
    UserInfo::waitingPurchase = true;
    // Relies on the products loaded at the start of the test, since it takes the first of them.
    UserInfo::buyingProduct = (*purchases().products())[0];
    post(PostEvent::IN_APP_PURCHASE_INITIATED);
    post(PostEvent::IN_APP_PURCHASE_FAILED);
    EXPECT_FALSE(popup().waiting());
    EXPECT_FALSE(UserInfo::waitingPurchase);
    EXPECT_EQ(UserInfo::buyingProduct, nullptr);
    ViewManager::instance().closeView(ViewKeys::BUY_CHIPS);
    // The same purchase state as before, but with the popup closed, so its handler must leave both
    // fields as they are.
    UserInfo::waitingPurchase = true;
    UserInfo::buyingProduct = (*purchases().products())[0];
    post(PostEvent::IN_APP_PURCHASE_FAILED);
    EXPECT_TRUE(UserInfo::waitingPurchase);
    EXPECT_NE(UserInfo::buyingProduct, nullptr);
}

TEST_F(BuyChipsPopupTest, TouchesOnTheTextsAndTheBackdropClose) {
    // The two texts count as closing areas as well, so each of the four gets its own freshly
    // opened popup.
    for (const char* name : {"buyChipsTitle", "buyChipsDescription", "buyChipsBackdrop", "buyChipsClose"}) {
        SCOPED_TRACE(name);
        ViewManager::instance().openView(ViewKeys::BUY_CHIPS);
        h.advanceFrames(1);
        ASSERT_TRUE(open());
        // The backdrop where the panel does not cover it.
        const auto at = std::string(name) == "buyChipsBackdrop" ? platform::display::Point{4, 4}
                                                                : platform::testing::Harness::centreOf(*h.find(name));
        // Press and release fall on the same point, which makes a plain touch and not a drag.
        h.press(at);
        h.release(at);
        h.advanceFrames(1);
        EXPECT_FALSE(open());
    }
}

// A panel that slides up closes the page and footer beneath it when it arrives; opened over the
// lobby meanwhile, the popup takes the panel's place, and the lobby must keep its footer.
TEST_F(BuyChipsPopupTest, OpeningDuringAPanelsSlideUpKeepsTheFooter) {
    // A plain View stands in for the leaderboard, because only the slide matters here and not the
    // page.
    ViewManager::instance().mapViewClass<View>(ViewKeys::LEADERBOARD);
    auto& vm = ViewManager::instance();
    vm.openView(ViewKeys::FOOTER);
    vm.openView(ViewKeys::LEADERBOARD);
    // The list names the views to close once the panel has arrived.
    vm.animateFromBottom(*vm.getView(ViewKeys::LEADERBOARD), {ViewKeys::FOOTER});
    // Stops in the middle of the slide, while the footer is still open and the panel is still due
    // to close it.
    h.advance(0.2);
    vm.openView(ViewKeys::BUY_CHIPS);
    // Long enough for the slide to have ended, so a leftover arrival step would have closed the
    // footer by now.
    h.advance(0.6);
    EXPECT_TRUE(vm.isOpen(ViewKeys::FOOTER));
    EXPECT_TRUE(vm.isOpen(ViewKeys::BUY_CHIPS));
    // The back key slides the popup away onto the lobby as it was.
    h.runtime().key(platform::core::keys::Back);
    h.advance(0.6);
    EXPECT_FALSE(vm.isOpen(ViewKeys::BUY_CHIPS));
    EXPECT_TRUE(vm.isOpen(ViewKeys::FOOTER));
    // The panel never arrived, so it must not keep a record of views it had hidden.
    EXPECT_FALSE(vm.getView(ViewKeys::LEADERBOARD)->hiddenViews);
}

}  // namespace
}  // namespace okey
