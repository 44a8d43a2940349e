/*
 * Runs chip-pack purchases as a chain of calls and store notices, with the server deciding when a
 * purchase counts. init finds the store service and connects its handlers, and setProducts must
 * supply the ids before getProducts asks the store for them. startPurchase sends an order to the
 * server, continueWithOrder passes it to the store, and the purchased handlers send the resulting
 * proof back for checking. On Google Play a credited answer then leads through an inventory load
 * to consuming the item. The order queues, the unanswered proofs and the pending consume id tie
 * these separate notices together.
 */
#include "models/AppPurchases.h"

#include <algorithm>
#include <cmath>

#include "constants/AppConstants.h"
#include "constants/Platforms.h"
#include "events/PostEvent.h"
#include "events/ServerResponse.h"
#include "models/ServiceManager.h"
#include "models/UserInfo.h"
#include "net/ConnectionManager.h"
#include "net/JsonRead.h"
#include "objects/PurchaseLog.h"
#include "platform/core/Runtime.h"
#include "platform/mvc/EventBus.h"
#include "platform/services/AppStore.h"
#include "platform/services/GooglePlay.h"
#include "platform/services/Md5.h"
#include "platform/services/ServiceError.h"
#include "utils/UIUtils.h"

namespace okey {

namespace {

using platform::services::AppStore;
using platform::services::GooglePlay;
using platform::services::ServiceFailure;

// Null when the injector holds no such service, so callers can log and give up instead of asking
// for a service that is not there.
template <typename T>
T* service(platform::mvc::Injector& injector) {
    return injector.has<T>() ? &injector.get<T>() : nullptr;
}

// The text without the first occurrence of `part`.
std::string without(std::string text, std::string_view part) {
    if (const auto at = text.find(part); at != std::string::npos) text.erase(at, part.size());
    return text;
}

}  // namespace

// ---- Set-up and products -------------------------------------------------------------------

void AppPurchases::init() {
    // The unsupported-device paths return with this flag still false, so init can run again after
    // them. Once a store service was found, a later call does nothing, even if a step after that
    // failed.
    if (created_) return;
    // This guard is separate from created_ because init can run again after an unsupported device,
    // and a second pair of listeners must not be added.
    if (sessionListeners_.size() == 0) {
        // A new connection starts with one of these answers: proofs sent on an old one get none.
        auto& bus = injector_.get<platform::mvc::EventBus>();
        // Only the queue of awaited answers is emptied. The items stay in unconfirmed_, so losing
        // the connection does not make them ready to consume.
        for (auto type : {ServerResponse::CHECK_USER, ServerResponse::RECONNECT})
            sessionListeners_ +=
                bus.listen(std::string(type), [this](platform::mvc::Event&) { proofsAwaiting_.clear(); });
    }
    ios_ = UserInfo::isIOS;
    if (ios_) {
        AppStore* store = service<AppStore>(injector_);
        if (!store || !store->isSupported()) {
            logger.error("App Store billing is not supported on this device.");
            return;
        }
        // A failed step ends the set-up quietly; the flags keep what was set before it.
        supported_ = created_ = true;
        // The store calls return a failure that tests true, so each of these early returns means
        // the step went wrong. The handlers further down are then not connected.
        if (store->create()) return;
        // With supported_ back to false, getProducts refuses to ask the store for anything.
        if (!store->storeAvailable()) {
            supported_ = false;
            return;
        }
        // Manual mode goes with finishTransaction, which takes the same kind of transaction id
        // that iosPurchased sends to the server with the receipt.
        if (store->setManualTransactionMode(true)) return;
        listeners_ += store->onProductsLoaded.connect([this](const auto& items) { iosProductsLoaded(items); });
        listeners_ += store->onProductsFailed.connect(
            [this](int code) { logger.error("Couldn't fetch ios products. " + std::to_string(code)); });
        listeners_ += store->onPurchased.connect([this](const auto& p) { iosPurchased(p); });
        listeners_ += store->onPurchaseCancelled.connect([this] { iosCancelled(); });
        listeners_ += store->onPurchaseFailed.connect([this](int code) { iosFailed(code); });
        return;
    }
    GooglePlay* play = service<GooglePlay>(injector_);
    if (!play || !play->isSupported()) {
        logger.error("Google Play billing is not supported on this device.");
        return;
    }
    supported_ = created_ = true;
    if (play->create()) return;
    // All handlers are connected before start is called at the end, so a ready notice raised
    // during start still reaches androidReady.
    listeners_ += play->onReady.connect([this] { androidReady(); });
    listeners_ += play->onInventoryLoaded.connect([this](const auto& owned) { androidInventory(owned); });
    listeners_ += play->onItemsLoaded.connect([this](const auto& items) { androidItemsLoaded(items); });
    listeners_ += play->onItemsFailed.connect([this](int code, const std::string& text) {
        logger.error("Android items failed. " + std::to_string(code) + " " + text);
    });
    listeners_ += play->onPurchased.connect(
        [this](const std::string& id, const auto& records) { androidPurchased(id, records); });
    listeners_ += play->onPurchaseFailed.connect([this](int code) { androidFailed(code); });
    listeners_ += play->onConsumed.connect([this](const std::string& id) { androidConsumed(id, true); });
    listeners_ += play->onConsumeFailed.connect([this](const std::string& id) { androidConsumed(id, false); });
    // An empty key is only logged; start is called with it all the same.
    const std::string key = AppConstants::setting(LICENSE_KEY_SETTING);
    if (key.empty()) logger.error("The Google Play licence key is not set.");
    (void)play->start(key);  // a start that fails leaves billing waiting, as one never answered
}

// An absent list and an empty one give different results here, but setProducts answers both with
// the platform's defaults. A list of one text and the number 5 gives one id and one logged error.
std::optional<std::vector<std::string>> AppPurchases::productIdsOf(const nlohmann::ordered_json& reply) {
    const Json* mpr = json::array(reply, "mpr");
    if (!mpr) return std::nullopt;
    std::vector<std::string> ids;
    for (const Json& entry : *mpr) {
        if (entry.is_string()) ids.push_back(entry.get<std::string>());
        else RLogger("AppPurchases").error("Product id is not a text: " + entry.dump());
    }
    return ids;
}

void AppPurchases::setProducts(const std::optional<std::vector<std::string>>& ids) {
    // Replaces any earlier list with a new empty one, so ids from two sign-ins never mix. From
    // here on productIds() holds a value.
    productIds_.emplace();
    if (ids && !ids->empty()) {
        // No separator is added, so the suffix must bring its own dot: ".chip.ios.1" becomes
        // "com.tolvane.kestrova.chip.ios.1".
        for (const std::string& suffix : *ids) productIds_->push_back(std::string(PRODUCT_ID_PREFIX) + suffix);
    } else if (UserInfo::platform == Platforms::ANDROID) {
        productIds_->assign(ANDROID_PRODUCT_IDS.begin(), ANDROID_PRODUCT_IDS.end());
    } else {
        productIds_->assign(IOS_PRODUCT_IDS.begin(), IOS_PRODUCT_IDS.end());
    }
    proofsAwaiting_.clear();  // a full sign-in, likewise
}

// The packs do not come back from this call but through iosProductsLoaded or androidItemsLoaded. A
// failure reported at once is logged and leaves the loaded list as it was.
void AppPurchases::getProducts() {
    if (!supported_ || !created_) {
        logger.error("Cannot get products, billing not supported.");
        return;
    }
    const std::vector<std::string> ids = productIds_.value_or(std::vector<std::string>{});
    // The services are fetched without a check because created_ is set only after init has found
    // the one for this platform.
    const ServiceFailure failed =
        ios_ ? injector_.get<AppStore>().loadProducts(ids) : injector_.get<GooglePlay>().loadItems(ids);
    if (failed) logger.error(std::string("Exception at gettingProducts. ") + failed->what());
}

// The unit has to go before the number is parsed: "500 Çip (Kestrova)" on Android and "500 Çip"
// elsewhere both become "500". A title without the expected ending goes to the parser unchanged.
double AppPurchases::chipsOf(const MobileProduct& product) {
    const std::string count = product.platform() == Platforms::ANDROID ? without(product.title(), " Çip (Kestrova)")
                                                                       : without(product.title(), " Çip");
    return UIUtils::parseCurrency(count);
}

// The sort is stable, so packs with equal counts keep the order in which they were given.
void AppPurchases::sortByChips(std::vector<MobileProductPtr>& products) {
    // A count that cannot be read sorts after every readable one, so the order stays strict.
    std::stable_sort(products.begin(), products.end(), [](const MobileProductPtr& a, const MobileProductPtr& b) {
        const double x = chipsOf(*a), y = chipsOf(*b);
        // With 5 against NaN this is true, with NaN against 5 false, and with two NaNs false, so
        // unreadable titles count as equal to each other. A plain x > y would make NaN equal to
        // every number and break the ordering that the sort needs.
        if (std::isnan(x) || std::isnan(y)) return !std::isnan(x) && std::isnan(y);
        return x > y;
    });
}

// The list is sorted and stored before the event goes out, so a listener that calls products()
// sees the new order. An empty answer also raises the event, and areProductsReady then stays
// false.
void AppPurchases::replaceProducts(std::vector<MobileProductPtr> products) {
    sortByChips(products);
    products_ = std::move(products);
    raise(PostEvent::IN_APP_PRODUCTS_LOADED);
}

void AppPurchases::iosProductsLoaded(const std::vector<platform::services::AppStoreProduct>& items) {
    std::vector<MobileProductPtr> list;
    list.reserve(items.size());
    for (const auto& item : items) list.push_back(std::make_shared<MobileProduct>(item));
    replaceProducts(std::move(list));
}

void AppPurchases::androidItemsLoaded(const std::vector<platform::services::GooglePlayItem>& items) {
    std::vector<MobileProductPtr> list;
    list.reserve(items.size());
    for (const auto& item : items) list.push_back(std::make_shared<MobileProduct>(item));
    replaceProducts(std::move(list));
}

void AppPurchases::androidReady() { loadInventory(); }

void AppPurchases::raise(const char* type) { injector_.get<platform::mvc::EventBus>().raise<PostEvent>(type); }

// ---- Purchase -----------------------------------------------------------------------------

void AppPurchases::startPurchase(const MobileProductPtr& product) {
    // A null product is ignored before any shared purchase state changes.
    if (!product) return;
    // Kept for later steps that are not told the product: purchaseEnded logs buyingProductId, and
    // boughtName takes the pack's title from buyingProduct.
    UserInfo::buyingProduct = product;
    UserInfo::buyingProductId = product->id();
    const std::string orderId = createOrderString(product->id());
    auto& sm = injector_.get<ServiceManager>();
    sm.createMobileOrder(orderId, product->id());
    sm.logPurchaseEvent(product->id(), PurchaseLog::CREATING_ORDER);
}

// Hashes the player, the time and the pack together, so a later tap on the same pack makes a
// different order id. If msSinceStart is not set and there is no current runtime, the time part is
// 0.
std::string AppPurchases::createOrderString(const std::string& productId) const {
    std::int64_t ms = 0;
    if (msSinceStart) ms = msSinceStart();
    else if (auto* runtime = platform::core::Runtime::current()) ms = runtime->getTimer();
    return platform::services::md5Hex(UserInfo::fbId + std::to_string(ms) + productId);
}

void AppPurchases::continueWithOrder(const std::string& orderId, const std::string& productId) {
    // Set before the store is called, so a failure notice finds both values: waitingPurchase lets
    // it show the dialog, and latestOrderId names the order to drop.
    UserInfo::waitingPurchase = true;
    UserInfo::latestOrderId = orderId;
    if (ios_) {
        // Queued before the purchase call, so even a notice raised during that call finds its
        // order. The App Store call below takes only the product id, which is why the order is
        // remembered here.
        iosOrders_[productId].push_back(orderId);
        if (AppStore* store = created_ ? service<AppStore>(injector_) : nullptr) {
            if (auto failed = store->purchase(productId))
                logger.error(std::string("Error at ios purchase. ") + failed->what());
        } else {
            logger.error("Error at ios purchase. Billing is not set up.");
        }
    } else {
        // Google Play takes the order id in the call itself, so no queue is kept for it.
        if (GooglePlay* play = created_ ? service<GooglePlay>(injector_) : nullptr) {
            if (auto failed = play->purchase(productId, orderId))
                logger.error(std::string("Error at android purchase: ") + failed->what());
        } else {
            logger.error("Error at android purchase: Billing is not set up.");
        }
    }
    raise(PostEvent::IN_APP_PURCHASE_INITIATED);
}

// Works for the App Store alone. Before set-up, or where no App Store service is registered, the
// call ends in a logged error.
void AppPurchases::finishTransaction(const std::string& transId) {
    if (AppStore* store = created_ ? service<AppStore>(injector_) : nullptr) {
        if (auto failed = store->finishTransaction(transId))
            logger.error(std::string("Error finishing transaction. ") + failed->what());
    } else {
        logger.error("Error finishing transaction. Billing is not set up.");
    }
}

// The pack's own name is used only if the last one tapped belongs to the verified platform: "500
// Çip (Kestrova)" gives "500 Çip". Otherwise a general phrase stands in, since a proof can be
// verified with no pack tapped in this run.
std::string AppPurchases::boughtName(int platform) {
    const auto& product = UserInfo::buyingProduct;
    if (product && product->platform() == platform) return without(product->title(), " (Kestrova)");
    return "Almış Olduğunuz Çip";
}

void AppPurchases::purchaseVerified(int platform) {
    injector_.get<ServiceManager>().getChips();
    UIUtils::showDialog("Tebrikler!", boughtName(platform) + " hesabınıza yüklendi, keyifli oyunlar dileriz.");
    raise(PostEvent::IN_APP_PURCHASE_SUCCESSFUL);
}

void AppPurchases::iosPurchased(const platform::services::AppStorePurchase& purchase) {
    auto& sm = injector_.get<ServiceManager>();
    sm.logPurchaseEvent(purchase.productId, PurchaseLog::PURCHASED);
    // The proof goes with the order made for this product, never with another pack's order.
    std::string orderId;
    // If two orders "a" and "b" wait for one product, the first notice takes "a" and the next
    // takes "b". A purchase with no waiting order, such as an unfinished transaction the App Store
    // delivers again after a restart, is still sent for checking, with an empty order id.
    if (auto it = iosOrders_.find(purchase.productId); it != iosOrders_.end() && !it->second.empty()) {
        orderId = it->second.front();
        it->second.pop_front();
    }
    sm.verifyIOSPurchase(purchase.productId, orderId, purchase.receipt, purchase.transactionId);
}

// Common end of failed and cancelled purchases on both stores. The notices carry no product or
// order, so the log uses the last tapped product and the latest order id is searched for under
// every product. On Google Play iosOrders_ is empty and that search changes nothing.
void AppPurchases::purchaseEnded(const std::string& event, bool showFailure) {
    if (showFailure)
        UIUtils::showDialog("Satın Alma Başarısız!",
                            "Çip alma talebiniz sonuçlanmadı, kısa süre içinde tekrar deneyebilirsiniz.");
    auto& sm = injector_.get<ServiceManager>();
    sm.logPurchaseEvent(UserInfo::buyingProductId, event);
    raise(PostEvent::IN_APP_PURCHASE_FAILED);
    sm.cancelMobileOrder();
    // The cancelled order can no longer be paid.
    for (auto& [product, orders] : iosOrders_) std::erase(orders, UserInfo::latestOrderId);
}

// The dialog appears only once continueWithOrder has run. A failure before that is still logged
// and still cancels the order, but without a message.
void AppPurchases::iosFailed(int code) {
    purchaseEnded(PurchaseLog::FAILED_REASON + std::to_string(code), UserInfo::waitingPurchase);
}

void AppPurchases::iosCancelled() { purchaseEnded(PurchaseLog::USER_CANCELLED, false); }

// Google Play reports a cancellation as one of its failure codes, so it is picked out here to be
// logged as one and, as in iosCancelled, to show no dialog.
void AppPurchases::androidFailed(int code) {
    const bool cancelled = code == GooglePlay::kUserCancelled;
    const std::string event =
        cancelled ? std::string(PurchaseLog::USER_CANCELLED) : PurchaseLog::FAILED_REASON + std::to_string(code);
    purchaseEnded(event, UserInfo::waitingPurchase && !cancelled);
}

void AppPurchases::androidPurchased(const std::string& itemId,
                                    const std::vector<platform::services::GooglePlayPurchase>& records) {
    // A notice without records holds no proof to send, and front() below needs at least one. When
    // there are several, only the first is used.
    if (records.empty()) return;
    const auto& record = records.front();
    auto& sm = injector_.get<ServiceManager>();
    sm.logPurchaseEvent(itemId, PurchaseLog::PURCHASED);
    sm.verifyAndroidPurchase(record.itemId, record.developerPayload, record.signedData, record.signature);
    // A consumed item is gone from the store for good, so it waits for the server to credit it.
    unconfirmed_.insert(record.itemId);
    // Answers are matched to proofs by position, so only a proof that can get an answer may join
    // the queue. If A were queued while offline and B sent later, the answer for B would be taken
    // as the answer for A.
    if (injector_.get<ConnectionManager>().isConnectedToServer()) proofsAwaiting_.push_back(record.itemId);
}

// The answer names no item, so it belongs to the front of the queue. With A and B waiting, a
// refusal removes A from the queue but leaves it in unconfirmed_, and a following credit applies
// to B. An answer with nothing waiting is ignored.
void AppPurchases::androidProofAnswered(bool credited) {
    if (proofsAwaiting_.empty()) return;
    // Copied, not referenced, because pop_front destroys the element.
    const std::string itemId = proofsAwaiting_.front();
    proofsAwaiting_.pop_front();
    if (!credited) return;  // stays owned at the store
    unconfirmed_.erase(itemId);
    // Set before the load, because androidInventory consumes whatever id is pending when the
    // inventory arrives.
    pendingConsumeItemId_ = itemId;
    loadInventory();
}

// Does nothing before set-up or where Google Play is not registered. The result arrives in
// androidInventory.
void AppPurchases::loadInventory() {
    // A failed inventory load changes nothing.
    if (GooglePlay* play = created_ ? service<GooglePlay>(injector_) : nullptr) (void)play->loadInventory();
}

// Consumes one item per inventory load and keeps at most one more for the next. With A pending, A,
// B and C owned, and D owned but unconfirmed, A is consumed and C, the last match, becomes
// pending. The load after that consumes C and leaves B, and D is passed over each time.
void AppPurchases::androidInventory(const std::vector<platform::services::GooglePlayPurchase>& owned) {
    std::string other;
    for (const auto& record : owned)
        if (record.itemId != pendingConsumeItemId_ && !unconfirmed_.contains(record.itemId)) other = record.itemId;
    // Without a pending item the load has no effect, whatever is owned.
    if (pendingConsumeItemId_.empty()) return;
    if (auto failed = injector_.get<GooglePlay>().consume(pendingConsumeItemId_))
        logger.error(std::string("Error consuming item. ") + failed->what());
    pendingConsumeItemId_ = other;
}

// A success loads the inventory again, which moves on to the next pending item. A failure is
// logged and asks for no new load, so it does not set off a loop of retries.
void AppPurchases::androidConsumed(const std::string& itemId, bool ok) {
    injector_.get<ServiceManager>().logPurchaseEvent(itemId, ok ? PurchaseLog::CONSUMED : PurchaseLog::CONSUME_FAILED);
    if (ok) loadInventory();
}

}  // namespace okey
