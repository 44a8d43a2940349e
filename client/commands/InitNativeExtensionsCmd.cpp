#include "commands/InitNativeExtensionsCmd.h"

#include "app/Root.h"
#include "models/AppPurchases.h"
#include "platform/assets/AssetManager.h"
#include "models/PushNotifications.h"
#include "platform/services/Http.h"
#include "utils/DeviceUtils.h"
#include "utils/ImageCache.h"

namespace okey {

void InitNativeExtensionsCmd::execute() {
    DeviceUtils::instance().init();
    inject<AppPurchases>().init();
    inject<PushNotifications>().init();
    // Profile pictures come over the platform's web service where the app has one.
    if (injector().has<platform::services::Http>()) ImageCache::instance().setHttp(&inject<platform::services::Http>());
    // And are decoded as the app's own pictures are.
    if (Root::assets) ImageCache::instance().setDecoder(&Root::assets->decoder());
}

}  // namespace okey
