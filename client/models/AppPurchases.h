#pragma once
// The one model between the app and the store of its platform: the App Store on iOS, Google Play
// elsewhere. It sets the store up, loads and sorts the chip packs, and runs a purchase from the
// server's order through the store to the server's proof check, logging each step to the server.
#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "objects/MobileProduct.h"
#include "platform/core/Signal.h"
#include "platform/mvc/Injector.h"
#include "utils/log/RLogger.h"

namespace okey {

class AppPurchases {
public:
    static constexpr std::string_view PRODUCT_ID_PREFIX = "com.tolvane.kestrova";
    static constexpr std::array<std::string_view, 5> IOS_PRODUCT_IDS{
        "com.tolvane.kestrova.chip.ios.1", "com.tolvane.kestrova.chip.ios.2", "com.tolvane.kestrova.chip.ios.3",
        "com.tolvane.kestrova.chip.ios.4", "com.tolvane.kestrova.chip.ios.5"};
    static constexpr std::array<std::string_view, 6> ANDROID_PRODUCT_IDS{
        "com.tolvane.kestrova.chip.and.1", "com.tolvane.kestrova.chip.and.2", "com.tolvane.kestrova.chip.and.3",
        "com.tolvane.kestrova.chip.and.4", "com.tolvane.kestrova.chip.and.5", "com.tolvane.kestrova.chip.and.6"};
    // The settings key of the Google Play licence key (a public key, passed only to billing).
    static constexpr std::string_view LICENSE_KEY_SETTING = "android_license_key";

    explicit AppPurchases(platform::mvc::Injector& injector) : injector_(injector) {}
    AppPurchases(const AppPurchases&) = delete;
    AppPurchases& operator=(const AppPurchases&) = delete;

    // Set-up, once per run.
    void init();
    bool created() const { return created_; }
    bool supported() const { return supported_; }

    // Product ids: the suffixes given (each after the prefix), else the platform's defaults.
    void setProducts(const std::optional<std::vector<std::string>>& productIds);
    // "mpr" of an authorisation reply: none when absent or not a list; entries that are not
    // texts are logged and skipped.
    static std::optional<std::vector<std::string>> productIdsOf(const nlohmann::ordered_json& reply);
    const std::optional<std::vector<std::string>>& productIds() const { return productIds_; }

    void getProducts();
    // The loaded list itself (the buy-chips popup sorts it in place); null before the first load.
    std::vector<MobileProductPtr>* products() { return products_ ? &*products_ : nullptr; }
    bool areProductsReady() const { return products_ && !products_->empty(); }
    // Largest chip count first; titles without a readable count go last.
    static void sortByChips(std::vector<MobileProductPtr>& products);
    // The chip count read from a pack's title; NaN when it holds none.
    static double chipsOf(const MobileProduct& product);

    // Purchase: a tapped pack asks the server for an order.
    void startPurchase(const MobileProductPtr& product);
    std::string createOrderString(const std::string& productId) const;
    void continueWithOrder(const std::string& orderId, const std::string& productId);
    void finishTransaction(const std::string& transId);
    // The server's answer to the oldest Google Play proof still waiting for one.
    void androidProofAnswered(bool credited);
    // A proof the server verified and credited: chips refreshed, the player congratulated.
    void purchaseVerified(int platform);
    // The success dialog's pack name for a verified purchase of that platform.
    static std::string boughtName(int platform);

    const std::string& pendingConsumeItemId() const { return pendingConsumeItemId_; }

    // Milliseconds since the app started; the runtime's clock unless a test sets another.
    std::function<std::int64_t()> msSinceStart;

private:
    // App Store notices.
    void iosProductsLoaded(const std::vector<platform::services::AppStoreProduct>& items);
    void iosPurchased(const platform::services::AppStorePurchase& purchase);
    void iosFailed(int code);
    void iosCancelled();
    // Google Play notices.
    void androidReady();
    void androidItemsLoaded(const std::vector<platform::services::GooglePlayItem>& items);
    void androidPurchased(const std::string& itemId,
                          const std::vector<platform::services::GooglePlayPurchase>& records);
    void androidFailed(int code);
    void androidInventory(const std::vector<platform::services::GooglePlayPurchase>& owned);
    void androidConsumed(const std::string& itemId, bool ok);
    void loadInventory();

    void replaceProducts(std::vector<MobileProductPtr> products);
    void purchaseEnded(const std::string& event, bool showFailure);
    void raise(const char* type);

    platform::mvc::Injector& injector_;
    RLogger logger{"AppPurchases"};
    platform::core::ConnectionBag listeners_, sessionListeners_;

    std::optional<std::vector<std::string>> productIds_;
    std::optional<std::vector<MobileProductPtr>> products_;
    bool created_ = false;
    bool supported_ = false;
    bool ios_ = false;
    std::string pendingConsumeItemId_;

    // Orders passed to the App Store, oldest first, by product: its notices name no order.
    std::map<std::string, std::deque<std::string>> iosOrders_;
    // Google Play proofs sent on the live connection and not answered yet, oldest first, and the
    // items whose proof the server has not confirmed: those are never consumed.
    std::deque<std::string> proofsAwaiting_;
    std::set<std::string> unconfirmed_;
};

}  // namespace okey
