/*
 * Answers product and purchase requests through the loop after the configured delay, from the
 * catalogue and the purchase script. The calls themselves return success at once.
 */
#include "platform/services/LinuxAppStore.h"

#include "platform/core/Log.h"
#include "platform/services/StoreAnswers.h"

namespace platform::services {

LinuxAppStore::LinuxAppStore(ServiceLoop& loop, AppStoreConfig config) : loop_(loop), config_(std::move(config)) {}

ServiceFailure LinuxAppStore::loadProducts(const std::vector<std::string>& productIds) {
    auto valid = pickFromCatalogue(config_.catalogue, productIds);
    loop_.postAfter(config_.delayMs, alive_, [this, valid = std::move(valid)] { onProductsLoaded.emit(valid); });
    return {};
}

ServiceFailure LinuxAppStore::purchase(const std::string& productId) {
    // The outcome and the number are fixed at the call, not when the answer runs. The first
    // purchase gets transaction "desktop-1" and receipt "desktop-receipt-desktop-1", and a failing
    // one uses up a number too.
    const auto outcome = config_.purchases.take();
    const std::string transaction = "desktop-" + std::to_string(nextTransaction_++);
    loop_.postAfter(config_.delayMs, alive_, [this, outcome, productId, transaction] {
        answerPurchase(*this, outcome, {productId, "desktop-receipt-" + transaction, transaction});
    });
    return {};
}

ServiceFailure LinuxAppStore::finishTransaction(const std::string& transactionId) {
    core::logInfo("AppStore: finished transaction " + transactionId);
    return {};
}

}  // namespace platform::services
