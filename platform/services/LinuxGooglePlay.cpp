/*
 * Simulates the billing round trip, with owned_ as the inventory that purchases, consumes and
 * inventory loads share. Each request queues its answer on the loop and returns success at once.
 */
#include "platform/services/LinuxGooglePlay.h"

#include "platform/services/StoreAnswers.h"

namespace platform::services {

LinuxGooglePlay::LinuxGooglePlay(ServiceLoop& loop, GooglePlayConfig config)
    : loop_(loop), config_(std::move(config)) {}

ServiceFailure LinuxGooglePlay::start(const std::string&) {
    later([this] {
        if (config_.ready) onReady.emit();
        else onNotSupported.emit();
    });
    return {};
}

ServiceFailure LinuxGooglePlay::loadInventory() {
    // Reads owned_ when the answer runs, so purchases answered by then are included.
    later([this] { onInventoryLoaded.emit(owned_); });
    return {};
}

ServiceFailure LinuxGooglePlay::loadItems(const std::vector<std::string>& itemIds) {
    later([this, found = pickFromCatalogue(config_.catalogue, itemIds)] { onItemsLoaded.emit(found); });
    return {};
}

ServiceFailure LinuxGooglePlay::purchase(const std::string& itemId, const std::string& developerPayload) {
    // Taken at the call, so the script's outcomes follow the order of purchase() calls, not of the
    // answers.
    const auto outcome = config_.purchases.take();
    later([this, outcome, itemId, developerPayload] {
        answerPurchase(*this, outcome, itemId, developerPayload, "desktop-signature", owned_);
    });
    return {};
}

ServiceFailure LinuxGooglePlay::consume(const std::string& itemId) {
    // consumeFails is read when the answer runs, together with the inventory as it then stands.
    later([this, itemId] { answerConsume(*this, itemId, config_.consumeFails, owned_); });
    return {};
}

}  // namespace platform::services
