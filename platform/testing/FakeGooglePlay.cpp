#include "platform/testing/FakeGooglePlay.h"

#include <algorithm>

namespace platform::testing {

using services::PurchaseOutcome;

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
    std::vector<services::GooglePlayItem> found;
    for (const auto& item : catalogue)
        if (std::find(ids.begin(), ids.end(), item.id) != ids.end()) found.push_back(item);
    post([this, found] { onItemsLoaded.emit(found); });
}

void FakeGooglePlay::purchase(const std::string& itemId, const std::string& payload) {
    enter("purchase");
    bought.emplace_back(itemId, payload);
    const auto outcome = purchases.take();
    post([this, outcome, itemId, payload] {
        switch (outcome.kind) {
        case PurchaseOutcome::Kind::Succeeds: {
            services::GooglePlayPurchase p{itemId, payload, R"({"productId":")" + itemId + R"("})", "signature"};
            owned.push_back(p);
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

void FakeGooglePlay::consume(const std::string& itemId) {
    enter("consume");
    consumed.push_back(itemId);
    post([this, itemId] {
        auto it = std::find_if(owned.begin(), owned.end(), [&](const auto& p) { return p.itemId == itemId; });
        if (consumeFails || it == owned.end()) return onConsumeFailed.emit(itemId);
        owned.erase(it);
        onConsumed.emit(itemId);
    });
}

}  // namespace platform::testing
