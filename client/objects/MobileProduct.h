#pragma once
// One chip pack of the platform's store, whichever store it came from. Made by AppPurchases when
// product details arrive and never changed afterwards.
#include <memory>
#include <optional>
#include <string>

#include "platform/services/AppStore.h"
#include "platform/services/GooglePlay.h"

namespace okey {

class MobileProduct {
public:
    explicit MobileProduct(platform::services::AppStoreProduct item);
    explicit MobileProduct(platform::services::GooglePlayItem item);

    int platform() const { return platform_; }
    const std::optional<platform::services::AppStoreProduct>& iosItem() const { return iosItem_; }
    const std::optional<platform::services::GooglePlayItem>& androidItem() const { return androidItem_; }

    const std::string& id() const;
    const std::string& title() const;

private:
    int platform_;
    std::optional<platform::services::AppStoreProduct> iosItem_;
    std::optional<platform::services::GooglePlayItem> androidItem_;
};

using MobileProductPtr = std::shared_ptr<MobileProduct>;

}  // namespace okey
