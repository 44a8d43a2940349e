#include "commands/InitNativeExtensionsCmd.h"

#include "models/AppPurchases.h"
#include "models/PushNotifications.h"
#include "utils/DeviceUtils.h"

namespace okey {

void InitNativeExtensionsCmd::execute() {
    DeviceUtils::instance().init();
    inject<AppPurchases>().init();
    inject<PushNotifications>().init();
}

}  // namespace okey
