/*
 * Copies the host's version into the global AppConstants::APP_VERSION when an AppHost is
 * registered; without one the constant keeps its earlier value.
 */
#include "commands/InitAirCmd.h"

#include "constants/AppConstants.h"
#include "platform/services/AppHost.h"
#include "utils/DeviceUtils.h"

namespace okey {

void InitAirCmd::execute() {
    if (injector().has<platform::services::AppHost>())
        AppConstants::APP_VERSION = inject<platform::services::AppHost>().appVersion();
    DeviceUtils::instance().keepAwake();
    DeviceUtils::instance().sleepAfter();
}

}  // namespace okey
