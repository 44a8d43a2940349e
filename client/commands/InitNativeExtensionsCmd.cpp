#include "commands/InitNativeExtensionsCmd.h"

#include "models/PushNotifications.h"
#include "utils/DeviceUtils.h"

namespace okey {

void InitNativeExtensionsCmd::execute() {
    DeviceUtils::instance().init();
    // Store billing: AppPurchases::init() joins here with the chip store's model.
    inject<PushNotifications>().init();
}

}  // namespace okey
