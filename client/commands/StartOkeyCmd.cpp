/*
 * Takes the player from the login screen into the lobby once sign-in has succeeded. It reads the
 * user model, so that has to be filled before this runs.
 */
#include "commands/StartOkeyCmd.h"

#include "constants/ViewKeys.h"
#include "models/AppPurchases.h"
#include "models/RatingTracker.h"
#include "models/ServiceManager.h"
#include "models/User.h"
#include "platform/core/Runtime.h"
#include "models/VersionTracker.h"
#include "utils/ViewLoader.h"
#include "utils/ViewManager.h"
#include "utils/log/LogTracker.h"

namespace okey {

void StartOkeyCmd::execute() {
    auto& service = inject<ServiceManager>();
    // The callback refers to the injected service beyond this call, so the service must outlive
    // its use by the log tracker.
    LogTracker::instance().init([&service](const std::string& report) { service.sendErrorReport(report); });
    auto& views = ViewManager::instance();
    views.closeView(ViewKeys::LOGIN);
    views.openView(ViewKeys::FOOTER);

    const User& user = inject<User>();
    // With dailyDay 3 a returning player gets DAILY queued before ROOM_LIST; with 0, ROOM_LIST
    // alone.
    ViewLoader loader;
    if (!User::isNewUser) {
        if (user.dailyDay > 0) loader.add(ViewKeys::DAILY);
        loader.add(ViewKeys::ROOM_LIST);
        VersionTracker::instance().checkVersion();
    } else {
        loader.add(ViewKeys::WELCOME);
        loader.add(ViewKeys::ROOM_LIST);
    }
    loader.start();
    inject<RatingTracker>().init(user.appRating);
    if (auto* runtime = platform::core::Runtime::current()) runtime->showStats = false;
    inject<AppPurchases>().getProducts();
}

}  // namespace okey
