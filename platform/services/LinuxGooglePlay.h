#pragma once
// A desktop stand-in for Google Play billing: a configured catalogue, purchases and consumes
// answered as scripted; bought items stay in the inventory until consumed.
#include <memory>

#include "platform/services/GooglePlay.h"
#include "platform/services/PurchaseOutcome.h"
#include "platform/services/ServiceLoop.h"

namespace platform::services {

struct GooglePlayConfig {
    bool supported = true;
    bool ready = true;  // start() reports ready, else not supported
    std::vector<GooglePlayItem> catalogue;
    PurchaseScript purchases;
    bool consumeFails = false;
    double delayMs = 0;
};

class LinuxGooglePlay final : public GooglePlay {
public:
    LinuxGooglePlay(ServiceLoop& loop, GooglePlayConfig config);

    bool isSupported() override { return config_.supported; }
    ServiceFailure create() override { return {}; }
    ServiceFailure start(const std::string& licenseKey) override;
    ServiceFailure loadInventory() override;
    ServiceFailure loadItems(const std::vector<std::string>& itemIds) override;
    ServiceFailure purchase(const std::string& itemId, const std::string& developerPayload) override;
    ServiceFailure consume(const std::string& itemId) override;

private:
    void later(std::function<void()> fn) { loop_.postAfter(config_.delayMs, alive_, std::move(fn)); }

    ServiceLoop& loop_;
    GooglePlayConfig config_;
    std::vector<GooglePlayPurchase> owned_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace platform::services
