#include "commands/InitNativeExtensionsCmd.h"

#include "app/Root.h"
#include "models/AppPurchases.h"
#include "platform/assets/AssetManager.h"
#include "models/PushNotifications.h"
#include "utils/DeviceUtils.h"
#include "utils/ImageCache.h"

namespace okey {

void InitNativeExtensionsCmd::execute() {
    DeviceUtils::instance().init();
    inject<AppPurchases>().init();
    inject<PushNotifications>().init();
    // Profile pictures (their web service came with the root's start) are decoded as the app's
    // own pictures are.
    if (Root::assets) ImageCache::instance().setDecoder(&Root::assets->decoder());
}

}  // namespace okey
