/*
 * Splits each billing request in two: the returned ServiceFailure tells of a failure at the call
 * itself, and the outcome comes later through a signal. start() leads to onReady or
 * onNotSupported, and loading, purchase and consume each have a success and a failure signal.
 * Listeners should therefore be connected before the request is made.
 */
#pragma once
// Google Play billing. A call that fails on a device returns its ServiceError; notices come on the loop.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Signal.h"
#include "platform/services/ServiceError.h"

namespace platform::services {

struct GooglePlayItem {
    std::string id, title, priceText;
    // Millionths of the currency unit: 1990000 stands for a price of 1.99.
    std::int64_t priceMicros = 0;
};
struct GooglePlayPurchase {
    std::string itemId, developerPayload, signedData, signature;
};

class GooglePlay {
public:
    static constexpr int kUserCancelled = -1005;

    virtual ~GooglePlay() = default;

    virtual bool isSupported() = 0;
    virtual ServiceFailure create() = 0;
    virtual ServiceFailure start(const std::string& licenseKey) = 0;
    virtual ServiceFailure loadInventory() = 0;
    virtual ServiceFailure loadItems(const std::vector<std::string>& itemIds) = 0;
    virtual ServiceFailure purchase(const std::string& itemId, const std::string& developerPayload) = 0;
    virtual ServiceFailure consume(const std::string& itemId) = 0;

    core::Signal<> onReady;
    core::Signal<> onNotSupported;
    core::Signal<std::vector<GooglePlayPurchase>> onInventoryLoaded;
    core::Signal<> onInventoryFailed;
    core::Signal<std::vector<GooglePlayItem>> onItemsLoaded;
    core::Signal<int, std::string> onItemsFailed;
    core::Signal<std::string, std::vector<GooglePlayPurchase>> onPurchased;  // item id, records
    // Carries a code but no item id, so a listener must remember which purchase it started.
    core::Signal<int> onPurchaseFailed;                                      // kUserCancelled when the player cancelled
    core::Signal<std::string> onConsumed;
    core::Signal<std::string> onConsumeFailed;
};

}  // namespace platform::services
