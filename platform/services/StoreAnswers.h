#pragma once
// What the desktop stores and their scripted fakes answer alike: the catalogue entries asked for,
// a purchase as its scripted outcome says, a consume against the records owned.
#include <algorithm>
#include <string>
#include <vector>

#include "platform/services/AppStore.h"
#include "platform/services/GooglePlay.h"
#include "platform/services/PurchaseOutcome.h"

namespace platform::services {

// The catalogue entries whose id was asked for, in catalogue order.
template <class Item>
std::vector<Item> pickFromCatalogue(const std::vector<Item>& catalogue, const std::vector<std::string>& ids) {
    std::vector<Item> found;
    for (const auto& item : catalogue)
        if (std::find(ids.begin(), ids.end(), item.id) != ids.end()) found.push_back(item);
    return found;
}

// Emits the outcome of an App Store purchase; a success hands over `bought`.
void answerPurchase(AppStore& store, const PurchaseOutcome& outcome, const AppStorePurchase& bought);

// Emits the outcome of a Google Play purchase; a success is signed with `signature` and joins
// `owned`. A cancel fails with kUserCancelled, as the store reports it.
void answerPurchase(GooglePlay& play, const PurchaseOutcome& outcome, const std::string& itemId,
                    const std::string& developerPayload, const std::string& signature,
                    std::vector<GooglePlayPurchase>& owned);

// Takes one owned record of the item away; fails when there is none or when `fails` says so.
void answerConsume(GooglePlay& play, const std::string& itemId, bool fails, std::vector<GooglePlayPurchase>& owned);

}  // namespace platform::services
