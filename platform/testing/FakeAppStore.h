/*
 * Lets a test stand in for the App Store by setting fields before a call and reading others after
 * it. Yes-or-no questions are answered straight from flags through ask(), while requests pass
 * through enter() and answer with signals posted to the loop. Both routes share the call log and
 * the scripted failures of FakeService.
 */
#pragma once
// A scripted App Store. Notices come on the loop.
#include <memory>

#include "platform/services/AppStore.h"
#include "platform/services/PurchaseOutcome.h"
#include "platform/services/ServiceLoop.h"
#include "platform/testing/FakeService.h"

namespace platform::testing {

class FakeAppStore final : public services::AppStore, public FakeService {
public:
    explicit FakeAppStore(services::ServiceLoop& loop) : loop_(loop) {}

    bool isSupported() override { return ask("isSupported", supported); }
    services::ServiceFailure create() override { return enter("create"); }
    bool storeAvailable() override { return ask("storeAvailable", available); }
    services::ServiceFailure setManualTransactionMode(bool manual) override;
    services::ServiceFailure loadProducts(const std::vector<std::string>& productIds) override;
    services::ServiceFailure purchase(const std::string& productId) override;
    services::ServiceFailure finishTransaction(const std::string& transactionId) override;

    // Script.
    bool supported = true;
    bool available = true;
    std::vector<services::AppStoreProduct> catalogue;
    // Checked before the catalogue, so a code set here hides whatever products are listed.
    int productsFailCode = 0;  // not 0: product loads fail with it
    services::PurchaseScript purchases;

    // Record.
    bool manualMode = false;
    std::vector<std::vector<std::string>> productRequests;
    std::vector<std::string> bought, finished;

private:
    services::ServiceLoop& loop_;
    // Raised before use: the first accepted purchase is trans-1 with receipt receipt-trans-1,
    // whatever its outcome.
    int transactions_ = 0;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace platform::testing
