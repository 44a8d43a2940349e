#include "platform/services/LinuxGooglePlay.h"

#include "platform/services/StoreAnswers.h"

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
    later([this, found = pickFromCatalogue(config_.catalogue, itemIds)] { onItemsLoaded.emit(found); });
}

void LinuxGooglePlay::purchase(const std::string& itemId, const std::string& developerPayload) {
    const auto outcome = config_.purchases.take();
    later([this, outcome, itemId, developerPayload] {
        answerPurchase(*this, outcome, itemId, developerPayload, "desktop-signature", owned_);
    });
}

void LinuxGooglePlay::consume(const std::string& itemId) {
    later([this, itemId] { answerConsume(*this, itemId, config_.consumeFails, owned_); });
}

}  // namespace platform::services
