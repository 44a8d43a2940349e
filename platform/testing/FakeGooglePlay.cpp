/*
 * Plays Google Play billing around one list of owned purchases. Purchases and consumes are settled
 * against that list when the loop runs them, and loadInventory() reports it as it stands at
 * delivery, so the order of posted work decides what a caller sees. Calls refused by enter() post
 * nothing.
 */
#include "platform/testing/FakeGooglePlay.h"

#include "platform/services/StoreAnswers.h"

namespace platform::testing {

services::ServiceFailure FakeGooglePlay::start(const std::string& key) {
    if (auto failed = enter("start")) return failed;
    licenseKey = key;
    // becomesReady is read when the loop runs this, so a test may still change it after start()
    // returns.
    post([this] {
        if (becomesReady) onReady.emit();
        else onNotSupported.emit();
    });
    return {};
}

services::ServiceFailure FakeGooglePlay::loadInventory() {
    if (auto failed = enter("loadInventory")) return failed;
    post([this] {
        if (inventoryFails) onInventoryFailed.emit();
        else onInventoryLoaded.emit(owned);
    });
    return {};
}

services::ServiceFailure FakeGooglePlay::loadItems(const std::vector<std::string>& ids) {
    if (auto failed = enter("loadItems")) return failed;
    if (itemsFailure.first != 0) {
        // Unlike the inventory, the item answer is fixed at the call: the failure pair, or the
        // matching entries below, are copied into the posted function.
        post([this, f = itemsFailure] { onItemsFailed.emit(f.first, f.second); });
        return {};
    }
    post([this, found = services::pickFromCatalogue(catalogue, ids)] { onItemsLoaded.emit(found); });
    return {};
}

services::ServiceFailure FakeGooglePlay::purchase(const std::string& itemId, const std::string& payload) {
    if (auto failed = enter("purchase")) return failed;
    bought.emplace_back(itemId, payload);
    const auto outcome = purchases.take();
    post([this, outcome, itemId, payload] {
        // owned goes in by reference, so a successful purchase shows up in later inventories and
        // can be consumed.
        services::answerPurchase(*this, outcome, itemId, payload, "signature", owned);
    });
    return {};
}

services::ServiceFailure FakeGooglePlay::consume(const std::string& itemId) {
    if (auto failed = enter("consume")) return failed;
    consumed.push_back(itemId);
    post([this, itemId] { services::answerConsume(*this, itemId, consumeFails, owned); });
    return {};
}

}  // namespace platform::testing
