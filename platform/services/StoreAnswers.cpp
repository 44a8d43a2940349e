/*
 * Turns a purchase outcome into the store's signals, emitted inside the call. On the Google Play
 * side the list of owned purchases changes before the signal goes out, so listeners find it up to
 * date.
 */
#include "platform/services/StoreAnswers.h"

namespace platform::services {

void answerPurchase(AppStore& store, const PurchaseOutcome& outcome, const AppStorePurchase& bought) {
    switch (outcome.kind) {
        case PurchaseOutcome::Kind::Succeeds: store.onPurchased.emit(bought); break;
        case PurchaseOutcome::Kind::Cancelled: store.onPurchaseCancelled.emit(); break;
        case PurchaseOutcome::Kind::Fails: store.onPurchaseFailed.emit(outcome.code); break;
    }
}

void answerPurchase(GooglePlay& play, const PurchaseOutcome& outcome, const std::string& itemId,
                    const std::string& developerPayload, const std::string& signature,
                    std::vector<GooglePlayPurchase>& owned) {
    switch (outcome.kind) {
        case PurchaseOutcome::Kind::Succeeds: {
            // For the item "gem" the data reads {"productId":"gem"}.
            GooglePlayPurchase p{itemId, developerPayload, R"({"productId":")" + itemId + R"("})", signature};
            owned.push_back(p);
            play.onPurchased.emit(itemId, {p});
            break;
        }
        // Google Play has no separate signal for a cancel here; it is a failure with its own code.
        case PurchaseOutcome::Kind::Cancelled: play.onPurchaseFailed.emit(GooglePlay::kUserCancelled); break;
        case PurchaseOutcome::Kind::Fails: play.onPurchaseFailed.emit(outcome.code); break;
    }
}

// Consuming an item that is not owned fails as well. If an item is owned twice, one call removes
// only the first entry.
void answerConsume(GooglePlay& play, const std::string& itemId, bool fails, std::vector<GooglePlayPurchase>& owned) {
    auto it = std::find_if(owned.begin(), owned.end(), [&](const auto& p) { return p.itemId == itemId; });
    if (fails || it == owned.end()) return play.onConsumeFailed.emit(itemId);
    owned.erase(it);
    play.onConsumed.emit(itemId);
}

}  // namespace platform::services
