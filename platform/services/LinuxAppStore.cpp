#include "platform/services/LinuxAppStore.h"

#include <algorithm>

#include "platform/core/Log.h"

namespace platform::services {

LinuxAppStore::LinuxAppStore(ServiceLoop& loop, AppStoreConfig config) : loop_(loop), config_(std::move(config)) {}

void LinuxAppStore::loadProducts(const std::vector<std::string>& productIds) {
    std::vector<AppStoreProduct> valid;
    for (const auto& p : config_.catalogue)
        if (std::find(productIds.begin(), productIds.end(), p.id) != productIds.end()) valid.push_back(p);
    loop_.postAfter(config_.delayMs, alive_, [this, valid = std::move(valid)] { onProductsLoaded.emit(valid); });
}

void LinuxAppStore::purchase(const std::string& productId) {
    const auto outcome = config_.purchases.take();
    const std::string transaction = "desktop-" + std::to_string(nextTransaction_++);
    loop_.postAfter(config_.delayMs, alive_, [this, outcome, productId, transaction] {
        switch (outcome.kind) {
        case PurchaseOutcome::Kind::Succeeds:
            onPurchased.emit({productId, "desktop-receipt-" + transaction, transaction});
            break;
        case PurchaseOutcome::Kind::Cancelled:
            onPurchaseCancelled.emit();
            break;
        case PurchaseOutcome::Kind::Fails:
            onPurchaseFailed.emit(outcome.code);
            break;
        }
    });
}

void LinuxAppStore::finishTransaction(const std::string& transactionId) {
    core::logInfo("AppStore: finished transaction " + transactionId);
}

}  // namespace platform::services
