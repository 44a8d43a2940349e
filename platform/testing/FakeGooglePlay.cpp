#include "platform/testing/FakeGooglePlay.h"

#include "platform/services/StoreAnswers.h"

namespace platform::testing {

void FakeGooglePlay::start(const std::string& key) {
    enter("start");
    licenseKey = key;
    post([this] {
        if (becomesReady) onReady.emit();
        else onNotSupported.emit();
    });
}

void FakeGooglePlay::loadInventory() {
    enter("loadInventory");
    post([this] {
        if (inventoryFails) onInventoryFailed.emit();
        else onInventoryLoaded.emit(owned);
    });
}

void FakeGooglePlay::loadItems(const std::vector<std::string>& ids) {
    enter("loadItems");
    if (itemsFailure.first != 0) {
        post([this, f = itemsFailure] { onItemsFailed.emit(f.first, f.second); });
        return;
    }
    post([this, found = services::pickFromCatalogue(catalogue, ids)] { onItemsLoaded.emit(found); });
}

void FakeGooglePlay::purchase(const std::string& itemId, const std::string& payload) {
    enter("purchase");
    bought.emplace_back(itemId, payload);
    const auto outcome = purchases.take();
    post([this, outcome, itemId, payload] { services::answerPurchase(*this, outcome, itemId, payload, "signature", owned); });
}

void FakeGooglePlay::consume(const std::string& itemId) {
    enter("consume");
    consumed.push_back(itemId);
    post([this, itemId] { services::answerConsume(*this, itemId, consumeFails, owned); });
}

}  // namespace platform::testing
