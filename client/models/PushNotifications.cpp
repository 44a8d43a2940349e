/*
 * Starts the push service and passes the tokens it reports to ServiceManager together with the
 * stored player id. init may be called again after an early return, because started_ is set only
 * once start succeeds; after that, further calls do nothing and the handlers are not connected
 * twice.
 */
#include "models/PushNotifications.h"

#include <exception>

#include "constants/AppConstants.h"
#include "models/ServiceManager.h"
#include "platform/services/Push.h"
#include "utils/log/RLogger.h"

namespace okey {

void PushNotifications::init() {
    if (started_ || !injector_.has<platform::services::Push>()) return;
    auto& push = injector_.get<platform::services::Push>();
    if (!push.isSupported() || !push.isAvailable()) return;
    if (auto failed = push.start(AppConstants::setting("push_app_id"), AppConstants::setting("push_sender_id"), true)) {
        RLogger::trace(std::string("Push service did not start: ") + failed->what());
        return;
    }
    started_ = true;
    events_ += push.onTokenRegistered.connect([this](const std::string& t) { onToken(t); });
    events_ += push.onRegistrationFailed.connect(
        [](const std::string& why) { RLogger::trace("Push registration failed: " + why); });
    // Alerts, notices in front and resuming from one change nothing in the app.
    events_ += push.onAlertDismissed.connect([] {});
    events_ += push.onForegroundNotice.connect([] {});
    events_ += push.onResumedFromNotice.connect([] {});
}

void PushNotifications::onToken(const std::string& token) {
    token_ = token;
    // Without a player id the token is only kept in token_; with one, each newly reported token is
    // sent.
    if (!playerId_.empty()) injector_.get<ServiceManager>().updateToken(playerId_, token_);
}

}  // namespace okey
