/*
 * Wraps a product from either store and answers id and title from whichever item is filled.
 */
#include "objects/MobileProduct.h"

#include "constants/Platforms.h"

namespace okey {

MobileProduct::MobileProduct(platform::services::AppStoreProduct item)
    : platform_(Platforms::IOS), iosItem_(std::move(item)) {}

MobileProduct::MobileProduct(platform::services::GooglePlayItem item)
    : platform_(Platforms::ANDROID), androidItem_(std::move(item)) {}

// Each constructor fills one optional, so no Android item means the iOS one is there.
const std::string& MobileProduct::id() const { return androidItem_ ? androidItem_->id : iosItem_->id; }

const std::string& MobileProduct::title() const { return androidItem_ ? androidItem_->title : iosItem_->title; }

}  // namespace okey
