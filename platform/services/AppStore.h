#pragma once
// App Store billing. A call that fails on a device returns its ServiceError; notices come on the loop.
#include <string>
#include <vector>

#include "platform/core/Signal.h"
#include "platform/services/ServiceError.h"

namespace platform::services {

struct AppStoreProduct {
    std::string id, title, priceText;
};
struct AppStorePurchase {
    std::string productId, receipt, transactionId;
};

class AppStore {
public:
    virtual ~AppStore() = default;

    virtual bool isSupported() = 0;
    virtual ServiceFailure create() = 0;
    virtual bool storeAvailable() = 0;
    virtual ServiceFailure setManualTransactionMode(bool manual) = 0;
    virtual ServiceFailure loadProducts(const std::vector<std::string>& productIds) = 0;
    virtual ServiceFailure purchase(const std::string& productId) = 0;
    virtual ServiceFailure finishTransaction(const std::string& transactionId) = 0;

    core::Signal<std::vector<AppStoreProduct>> onProductsLoaded;  // the valid products only
    core::Signal<int> onProductsFailed;
    core::Signal<AppStorePurchase> onPurchased;
    core::Signal<> onPurchaseCancelled;
    core::Signal<int> onPurchaseFailed;
};

}  // namespace platform::services
