/*
 * Holds the settings and the state of a simulated store. The configuration is fixed at
 * construction except for the purchase script, from which each purchase takes its outcome.
 */
#pragma once
// A desktop stand-in for App Store billing: a configured catalogue, purchases answered as scripted.
#include <memory>

#include "platform/services/AppStore.h"
#include "platform/services/PurchaseOutcome.h"
#include "platform/services/ServiceLoop.h"

namespace platform::services {

struct AppStoreConfig {
    bool supported = true;
    bool available = true;
    std::vector<AppStoreProduct> catalogue;
    PurchaseScript purchases;
    // Wait in milliseconds before products or a purchase are answered; with 0 the answer still
    // goes through the loop.
    double delayMs = 0;
};

class LinuxAppStore final : public AppStore {
public:
    LinuxAppStore(ServiceLoop& loop, AppStoreConfig config);

    bool isSupported() override { return config_.supported; }
    ServiceFailure create() override { return {}; }
    bool storeAvailable() override { return config_.available; }
    ServiceFailure setManualTransactionMode(bool) override { return {}; }
    ServiceFailure loadProducts(const std::vector<std::string>& productIds) override;
    ServiceFailure purchase(const std::string& productId) override;
    ServiceFailure finishTransaction(const std::string& transactionId) override;

private:
    // Held by reference, so the loop must outlive the store.
    ServiceLoop& loop_;
    AppStoreConfig config_;
    int nextTransaction_ = 1;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace platform::services
