// Store set-up, product ids and the loaded packs, on both platforms.
#include <cmath>

#include "StoreFixture.h"

namespace okey::testing {
namespace {

using platform::services::AppStoreProduct;
using platform::services::GooglePlayItem;

// Each reply goes through productIdsOf() and setProducts(), and the full ids are read back. An
// entry is joined to the package prefix with nothing in between, so it must bring its own
// separator: "-x" ends up directly behind the prefix, just as ".chip.ios.3" does.
TEST(StoreProductIds, FromTheAuthorisationReplyOrThePlatformsDefaults) {
    struct Case {
        const char* what;
        int platform;
        Json reply;
        std::vector<std::string> ids;
    };
    // Copied into vectors so that the constants compare directly with the model's ids.
    const std::vector<std::string> ios(AppPurchases::IOS_PRODUCT_IDS.begin(), AppPurchases::IOS_PRODUCT_IDS.end());
    const std::vector<std::string> android(AppPurchases::ANDROID_PRODUCT_IDS.begin(),
                                           AppPurchases::ANDROID_PRODUCT_IDS.end());
    // A missing, null, empty or non-list "mpr" gives the defaults. In a mixed list the 7 and the
    // null are dropped and ".chip.and.9" survives; with only a 7 nothing survives, which again
    // means the defaults. Suffixes are not matched against the platform: the two-suffix case runs
    // as platform 2 and still yields ios ids.
    const std::vector<Case> cases{
        {"no mpr, iOS", 1, Json::object(), ios},
        {"no mpr, Android", 2, Json::object(), android},
        {"empty mpr, iOS", 1, {{"mpr", Json::array()}}, ios},
        {"empty mpr, Android", 2, {{"mpr", Json::array()}}, android},
        {"null mpr", 2, {{"mpr", nullptr}}, android},
        {"mpr not a list", 1, {{"mpr", ".chip.ios.2"}}, ios},
        {"two suffixes",
         2,
         {{"mpr", {".chip.ios.3", ".chip.ios.4"}}},
         {"com.tolvane.kestrova.chip.ios.3", "com.tolvane.kestrova.chip.ios.4"}},
        {"an entry brings its own separator", 1, {{"mpr", {"-x"}}}, {"com.tolvane.kestrova-x"}},
        {"entries that are not texts are skipped",
         2,
         {{"mpr", {7, ".chip.and.9", nullptr}}},
         {"com.tolvane.kestrova.chip.and.9"}},
        {"only bad entries give the defaults", 1, {{"mpr", {7}}}, ios},
    };
    platform::mvc::Injector injector;
    for (const auto& c : cases) {
        // Must be set before setProducts(), because the platform decides which default list is
        // used.
        UserInfo::platform = c.platform;
        AppPurchases purchases(injector);
        purchases.setProducts(AppPurchases::productIdsOf(c.reply));
        // Stops the test before the dereference below when no ids were set.
        ASSERT_TRUE(purchases.productIds()) << c.what;
        EXPECT_EQ(*purchases.productIds(), c.ids) << c.what;
    }
    // The cases above compare the defaults with themselves, so a shortened list would pass there;
    // the fixed sizes catch it.
    EXPECT_EQ(ios.size(), 5u);
    EXPECT_EQ(android.size(), 6u);
    // The platform is static and would carry over into later tests.
    UserInfo::reset();
}

// The count is read from the title: the first " Çip" goes, along with the thousands commas and the
// bracketed tail, so "10,000 Çip (Kestrova)" gives 10000. "5 Çip Çip" leaves "5 Çip", which is no
// number, and therefore sorts behind "7 Çip". Unreadable titles keep their given order among
// themselves, as "Bedava" before "Süper Paket" shows.
TEST(StoreProductSort, LargestChipCountFirstUnreadableLast) {
    struct Case {
        const char* what;
        std::vector<std::shared_ptr<MobileProduct>> products;
        std::vector<std::string> order;  // titles
    };
    // The title doubles as the id, since the order depends on the title alone.
    auto ios = [](const char* title) {
        return std::make_shared<MobileProduct>(AppStoreProduct{title, title, "1 TRY"});
    };
    auto android = [](const char* title) {
        return std::make_shared<MobileProduct>(GooglePlayItem{title, title, "1 TRY", 1});
    };
    const std::vector<Case> cases{
        {"App Store titles",
         {ios("50,000 Çip"), ios("1,000,000 Çip"), ios("250,000 Çip")},
         {"1,000,000 Çip", "250,000 Çip", "50,000 Çip"}},
        {"Google Play titles",
         {android("10,000 Çip (Kestrova)"), android("2,500,000 Çip (Kestrova)"), android("100,000 Çip (Kestrova)")},
         {"2,500,000 Çip (Kestrova)", "100,000 Çip (Kestrova)", "10,000 Çip (Kestrova)"}},
        {"a title without a count goes last",
         {ios("Bedava"), ios("5,000 Çip"), ios("Süper Paket"), ios("75,000 Çip")},
         {"75,000 Çip", "5,000 Çip", "Bedava", "Süper Paket"}},
        {"only the first ' Çip' is taken out", {ios("5 Çip Çip"), ios("7 Çip")}, {"7 Çip", "5 Çip Çip"}},
    };
    for (const auto& c : cases) {
        // Sorting works in place and the cases are const, so each run sorts a copy.
        auto list = c.products;
        AppPurchases::sortByChips(list);
        std::vector<std::string> titles;
        for (const auto& p : list) titles.push_back(p->title());
        EXPECT_EQ(titles, c.order) << c.what;
    }
    // An unreadable count is NaN, which is unequal even to itself, so an equality check could not
    // test for it.
    EXPECT_TRUE(std::isnan(AppPurchases::chipsOf(*ios("5 Çip Çip"))));
    EXPECT_EQ(AppPurchases::chipsOf(*android("10,000 Çip (Kestrova)")), 10000);
}

// NaN counts compared with a plain "greater than" break the strict weak ordering std::sort
// requires, and the sort may then run outside the list. The loop makes 67 unreadable titles, 67 of
// 1,000 and 66 of 2,000, so ties and NaN meet often.
TEST(StoreProductSort, ManyEqualAndUnreadableCountsStayInBounds) {
    std::vector<std::shared_ptr<MobileProduct>> list;
    for (int i = 0; i < 200; ++i)
        list.push_back(std::make_shared<MobileProduct>(
            AppStoreProduct{std::to_string(i), i % 3 == 0 ? "?" : (i % 2 ? "1,000 Çip" : "2,000 Çip"), ""}));
    AppPurchases::sortByChips(list);
    // The size is asserted first because front() and back() are undefined on an empty list.
    ASSERT_EQ(list.size(), 200u);
    EXPECT_EQ(list.front()->title(), "2,000 Çip");
    EXPECT_EQ(list.back()->title(), "?");
}

// Runs init() twice and getProducts() once, then compares the store's whole call list, so a
// surplus call fails a case as much as a missing one. created() and supported() part ways in one
// case only: an unavailable App Store has been created but has no billing.
TEST(StoreSetUp, EachStateDecidesWhetherProductsAreAskedFor) {
    struct Case {
        const char* what;
        const char* maker;
        // Only the App Store fake takes the availability flag; the Google Play cases leave it
        // true.
        bool supported = true, available = true;
        const char* failOn = "";
        bool created, billing;
        std::vector<std::string> calls;  // the store's calls from init and one getProducts
        const char* line = "";
    };
    // A step that throws ends the set-up at that point but leaves billing on. With "create"
    // failing, storeAvailable and setManualTransactionMode drop out, yet loadProducts is still
    // called; with "start" failing, loadInventory drops out and loadItems is still called. A
    // failing loadProducts is caught and logged instead of reaching the caller.
    const std::vector<Case> cases{
        {"App Store ready",
         "Test iOS Device",
         true,
         true,
         "",
         true,
         true,
         {"isSupported", "create", "storeAvailable", "setManualTransactionMode", "loadProducts"}},
        // Nothing was created, so the second set-up asks again.
        {"App Store not supported",
         "Test iOS Device",
         false,
         true,
         "",
         false,
         false,
         {"isSupported", "isSupported"},
         "Cannot get products, billing not supported."},
        {"App Store unavailable",
         "Test iOS Device",
         true,
         false,
         "",
         true,
         false,
         {"isSupported", "create", "storeAvailable"},
         "Cannot get products, billing not supported."},
        {"App Store creation fails",
         "Test iOS Device",
         true,
         true,
         "create",
         true,
         true,
         {"isSupported", "create", "loadProducts"}},
        {"App Store product load fails",
         "Test iOS Device",
         true,
         true,
         "loadProducts",
         true,
         true,
         {"isSupported", "create", "storeAvailable", "setManualTransactionMode", "loadProducts"},
         "Exception at gettingProducts. scripted failure of loadProducts"},
        {"Google Play ready",
         "Android Test Device",
         true,
         true,
         "",
         true,
         true,
         {"isSupported", "create", "start", "loadInventory", "loadItems"}},
        {"Google Play not supported",
         "Android Test Device",
         false,
         true,
         "",
         false,
         false,
         {"isSupported", "isSupported"},
         "Cannot get products, billing not supported."},
        {"Google Play start fails",
         "Android Test Device",
         true,
         true,
         "start",
         true,
         true,
         {"isSupported", "create", "start", "loadItems"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        StoreRig r;
        // The fakes are scripted before init(), which is where support and availability are asked
        // for.
        r.fake.appStore.supported = r.fake.googlePlay.supported = c.supported;
        r.fake.appStore.available = c.available;
        // The step is scripted on both fakes; the maker passed to prepare() decides which of them
        // runs.
        if (*c.failOn) {
            r.fake.appStore.failOn(c.failOn);
            r.fake.googlePlay.failOn(c.failOn);
        }
        r.prepare(c.maker);
        r.purchases().init();
        r.purchases().init();  // a second set-up in the run does nothing
        // Delivers what the set-up left on the loop before products are asked for.
        r.pump();
        r.purchases().setProducts(std::nullopt);
        r.purchases().getProducts();
        EXPECT_EQ(r.purchases().created(), c.created);
        EXPECT_EQ(r.purchases().supported(), c.billing);
        // prepare() has set isIOS from the maker, so this picks the store that was really used.
        EXPECT_EQ(UserInfo::isIOS ? r.fake.appStore.calls() : r.fake.googlePlay.calls(), c.calls);
        if (*c.line) {
            EXPECT_TRUE(r.logged(std::string("ERROR [AppPurchases] ") + c.line));
        }
    }
}

// Follows the key from the settings lookup to the store's start, and checks that it appears in no
// log line on the way.
TEST(StoreSetUp, GooglePlayStartsWithTheLicenceKeyFromTheSettings) {
    StoreRig r;
    const std::string key(392, 'Q');
    // The settings have to be loaded before start(), since the store receives the key during
    // set-up.
    ASSERT_EQ(AppConstants::load({}, {},
                                 [&](const std::string& name) -> std::optional<std::string> {
                                     if (name == "KESTROVA_SERVER") return "127.0.0.1:12044";
                                     if (name == "KESTROVA_APP_SECRET") return "0123456789abcdef0123456789abcdef";
                                     if (name == "KESTROVA_ANDROID_LICENSE_KEY") return key;
                                     return std::nullopt;
                                 }),
              "");
    r.start("Android Test Device");
    EXPECT_EQ(r.fake.googlePlay.licenseKey, key);
    for (const auto& line : LogTracker::instance().lines()) EXPECT_EQ(line.find(key), std::string::npos);
    // The inventory load at service start has nothing to consume.
    EXPECT_TRUE(r.fake.googlePlay.called("loadInventory"));
    // The fake holds no earlier purchases here, so loading the inventory must not consume
    // anything.
    EXPECT_TRUE(r.fake.googlePlay.consumed.empty());
}

// Both catalogues list their packs as .1, .2, .3, while the chip counts rank them .2, .3, .1: on
// iOS 1,000,000, 250,000 and 50,000, on Android 2,500,000, 100,000 and 10,000. One expected order
// therefore serves both platforms and differs from the order delivered.
TEST(StoreSetUp, LoadedPacksAreSortedAndAnnouncedOnBothPlatforms) {
    for (const char* maker : {"Test iOS Device", "Android Test Device"}) {
        SCOPED_TRACE(maker);
        StoreRig r;
        r.start(maker);
        auto& p = r.purchases();
        // The list is null until a first answer has arrived, which is different from an empty
        // list.
        EXPECT_EQ(p.products(), nullptr);
        p.getProducts();
        EXPECT_EQ(r.events(PostEvent::IN_APP_PRODUCTS_LOADED), 0) << "the answer comes on the loop";
        r.pump();
        ASSERT_TRUE(p.areProductsReady());
        EXPECT_EQ(r.events(PostEvent::IN_APP_PRODUCTS_LOADED), 1);
        std::vector<std::string> ids;
        for (const auto& product : *p.products()) {
            EXPECT_EQ(product->platform(), UserInfo::platform);
            ids.push_back(product->id());
        }
        const std::string tag = UserInfo::isIOS ? "ios" : "and";
        EXPECT_EQ(ids, (std::vector<std::string>{"com.tolvane.kestrova.chip." + tag + ".2",
                                                 "com.tolvane.kestrova.chip." + tag + ".3",
                                                 "com.tolvane.kestrova.chip." + tag + ".1"}));
    }
}

// Separates two outcomes of a later load: a failed one keeps the old packs and announces nothing,
// while a successful one without products replaces them and is announced.
TEST(StoreSetUp, EmptyAndFailedAnswersAndNewIds) {
    StoreRig r;
    r.start("Test iOS Device");
    r.purchases().getProducts();
    r.pump();
    ASSERT_TRUE(r.purchases().areProductsReady());
    // Kept to compare addresses, which shows that new ids alone do not swap the list.
    auto* list = r.purchases().products();

    // A later sign-in replaces the ids; the loaded packs stay until the next load.
    r.purchases().setProducts(std::vector<std::string>{".chip.ios.9"});
    EXPECT_EQ(r.purchases().products(), list);
    EXPECT_EQ(r.purchases().products()->size(), 3u);

    r.fake.appStore.productsFailCode = 5;
    r.purchases().getProducts();
    r.pump();
    EXPECT_TRUE(r.logged("ERROR [AppPurchases] Couldn't fetch ios products. 5"));
    EXPECT_EQ(r.purchases().products()->size(), 3u);
    // Still the one announcement from the first load, so listeners hear nothing of the failure.
    EXPECT_EQ(r.events(PostEvent::IN_APP_PRODUCTS_LOADED), 1);

    // The failure code stays set on the fake until it is cleared, so the next request would fail
    // too.
    r.fake.appStore.productsFailCode = 0;
    r.purchases().getProducts();  // no valid product for .chip.ios.9
    r.pump();
    EXPECT_EQ(r.fake.appStore.productRequests.back(), std::vector<std::string>{"com.tolvane.kestrova.chip.ios.9"});
    EXPECT_FALSE(r.purchases().areProductsReady());
    // The count rises from 1 to 2 although no pack is ready; listeners must not take the event as
    // proof that there are packs.
    EXPECT_EQ(r.events(PostEvent::IN_APP_PRODUCTS_LOADED), 2);
}

TEST(StoreSetUp, GooglePlayItemFailureIsLoggedWithCodeAndText) {
    StoreRig r;
    r.fake.googlePlay.itemsFailure = {6, "Hizmet yok"};
    r.start("Android Test Device");
    r.purchases().getProducts();
    r.pump();
    EXPECT_TRUE(r.logged("ERROR [AppPurchases] Android items failed. 6 Hizmet yok"));
    // No load has succeeded yet, so the list is still null, not empty.
    EXPECT_EQ(r.purchases().products(), nullptr);
}

}  // namespace
}  // namespace okey::testing
