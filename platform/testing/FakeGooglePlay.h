/*
 * Scripts a billing service whose state lives in public fields. A test fills the catalogue, the
 * owned purchases and the outcomes, then drives the caller and reads back what was bought and
 * consumed. Signals are raised from functions posted to the loop, and several of those read the
 * script fields only when they run.
 */
#pragma once
// A scripted Google Play billing service. Notices come on the loop.
#include <memory>

#include "platform/services/GooglePlay.h"
#include "platform/services/PurchaseOutcome.h"
#include "platform/services/ServiceLoop.h"
#include "platform/testing/FakeService.h"

namespace platform::testing {

class FakeGooglePlay final : public services::GooglePlay, public FakeService {
public:
    explicit FakeGooglePlay(services::ServiceLoop& loop) : loop_(loop) {}

    bool isSupported() override { return ask("isSupported", supported); }
    services::ServiceFailure create() override { return enter("create"); }
    services::ServiceFailure start(const std::string& licenseKey) override;
    services::ServiceFailure loadInventory() override;
    services::ServiceFailure loadItems(const std::vector<std::string>& itemIds) override;
    services::ServiceFailure purchase(const std::string& itemId, const std::string& developerPayload) override;
    services::ServiceFailure consume(const std::string& itemId) override;

    // Script.
    bool supported = true;
    bool becomesReady = true;  // start() reports ready, else not supported
    std::vector<services::GooglePlayItem> catalogue;
    std::pair<int, std::string> itemsFailure{0, {}};  // code not 0: item loads fail with it
    bool inventoryFails = false;
    // Serves as both script and state: a test may fill it beforehand, and purchases and consumes
    // change it afterwards.
    std::vector<services::GooglePlayPurchase> owned;
    services::PurchaseScript purchases;
    // Read on delivery, so it applies to consumes already posted as well.
    bool consumeFails = false;

    // Record.
    std::string licenseKey;
    // Accepted calls, not successes: a purchase that is later cancelled is listed here too, and
    // consumed works the same way.
    std::vector<std::pair<std::string, std::string>> bought;  // item, payload
    std::vector<std::string> consumed;

private:
    // Posted functions use members through this, hence alive_ travels with them to the loop.
    void post(std::function<void()> fn) { loop_.post(alive_, std::move(fn)); }

    services::ServiceLoop& loop_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace platform::testing
