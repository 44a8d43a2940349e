#include "platform/services/LinuxGooglePlay.h"

#include <algorithm>

namespace platform::services {

LinuxGooglePlay::LinuxGooglePlay(ServiceLoop& loop, GooglePlayConfig config)
    : loop_(loop), config_(std::move(config)) {}

void LinuxGooglePlay::start(const std::string&) {
    later([this] {
        if (config_.ready) onReady.emit();
        else onNotSupported.emit();
    });
}

void LinuxGooglePlay::loadInventory() {
    later([this] { onInventoryLoaded.emit(owned_); });
}

void LinuxGooglePlay::loadItems(const std::vector<std::string>& itemIds) {
    std::vector<GooglePlayItem> found;
    for (const auto& item : config_.catalogue)
        if (std::find(itemIds.begin(), itemIds.end(), item.id) != itemIds.end()) found.push_back(item);
    later([this, found = std::move(found)] { onItemsLoaded.emit(found); });
}

void LinuxGooglePlay::purchase(const std::string& itemId, const std::string& developerPayload) {
    const auto outcome = config_.purchases.take();
    later([this, outcome, itemId, developerPayload] {
        switch (outcome.kind) {
        case PurchaseOutcome::Kind::Succeeds: {
            GooglePlayPurchase p{itemId, developerPayload, R"({"productId":")" + itemId + R"("})", "desktop-signature"};
            owned_.push_back(p);
            onPurchased.emit(itemId, {p});
            break;
        }
        case PurchaseOutcome::Kind::Cancelled:
            onPurchaseFailed.emit(kUserCancelled);
            break;
        case PurchaseOutcome::Kind::Fails:
            onPurchaseFailed.emit(outcome.code);
            break;
        }
    });
}

void LinuxGooglePlay::consume(const std::string& itemId) {
    later([this, itemId] {
        auto it = std::find_if(owned_.begin(), owned_.end(), [&](const auto& p) { return p.itemId == itemId; });
        if (config_.consumeFails || it == owned_.end()) return onConsumeFailed.emit(itemId);
        owned_.erase(it);
        onConsumed.emit(itemId);
    });
}

}  // namespace platform::services
