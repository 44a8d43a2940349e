#include "commands/AppActivatedCmd.h"

#include <any>
#include <cmath>

#include "constants/ViewKeys.h"
#include "models/User.h"
#include "models/UserInfo.h"
#include "net/ConnectionManager.h"
#include "utils/DeviceUtils.h"
#include "utils/ViewManager.h"

namespace okey {

namespace {
int secondsAway(const std::any& args) {
    double s = 0;
    if (const auto* d = std::any_cast<double>(&args)) s = *d;
    else if (const auto* i = std::any_cast<int>(&args)) s = *i;
    if (!std::isfinite(s) || s < 0) return 0;
    return static_cast<int>(std::trunc(s));
}
}  // namespace

void AppActivatedCmd::execute() {
    auto& cm = inject<ConnectionManager>();
    cm.appActivated();
    DeviceUtils::instance().appActivated();
    UserInfo::appActive = true;
    const int away = secondsAway(event().args);
    inject<User>().deactiveFor = away;
    // A banned player stays on the ban dialog: a restart or a reconnection would only sign in
    // again to be refused, and every third refusal reads as a sign-in from another device.
    if (User::banned) return;
    // The first activation comes while the assets still load (a phone raises it at launch): no
    // screen may be built then, and start-up reads the network itself once they are in.
    if (!cm.started()) return;
    if (away > MAX_DEACTIVE) {
        cm.restartApp();
        return;
    }
    if (!cm.checkNetwork()) {
        ViewManager::instance().openView(ViewKeys::NETWORK_LOST);  // an open overlay is refreshed
        return;
    }
    if (cm.isConnectedToServer()) return;
    // The hand's connection dropped while away: the reconnect overlay makes the first try at once
    // and goes on trying, where a single try that failed would leave the table silently dead.
    if (UserInfo::gameIsActive) ViewManager::instance().openView(ViewKeys::RECONNECT);
    // A drop while away outside a hand only marked the connection down; without this the lobby
    // would stay dead until the next restart. The app's own doing, so it does not count toward
    // asking the player to sign in again.
    else if (cm.connectedOnce() && !cm.isShutDown()) cm.restartApp(ConnectionManager::Restart::Retry);
}

}  // namespace okey
