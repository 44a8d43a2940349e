/*
 * Signals from the settings view become calls on the injected services, and the settings and login
 * state are read once, at registration. Only a sent feedback is answered back to the view.
 */
#include "views/settings/VSettingsMediator.h"

#include "constants/ViewKeys.h"
#include "models/Facebook.h"
#include "models/Lobby.h"
#include "models/ServiceManager.h"
#include "net/ConnectionManager.h"
#include "utils/SettingUtils.h"
#include "utils/ViewManager.h"
#include "views/bugreport/Feedback.h"

namespace okey {

void VSettingsMediator::onRegister() {
    const auto* key = view().paramsAs<std::string>();
    // Without a string parameter the return page falls back to the room list.
    returnKey_ = key ? *key : ViewKeys::ROOM_LIST;
    view().onRegister(SettingUtils::instance().mySettings(), inject<Facebook>().loggedIn());
    connect(view().updateSettingsSignal, [this](int mask) { inject<ServiceManager>().updateSettings(mask); });
    connect(view().sendFeedbackSignal,
            [this](const std::string& email, const std::string& message) { sendFeedback(email, message); });
    connect(view().logoutSignal, [this] { logout(); });
    // Comes last, so the view is built and its signals are connected before it slides in.
    ViewManager::instance().animateFromBottom(view(), {returnKey_, ViewKeys::FOOTER});
}

void VSettingsMediator::sendFeedback(const std::string& email, const std::string& message) {
    const bool connected = inject<ConnectionManager>().isConnectedToServer();
    // When sending fails the view is not told, so it stays open on the feedback pane.
    if (Feedback::send(inject<ServiceManager>(), connected, email, message)) view().feedbackSent();
    else Feedback::showNotSent();
}

void VSettingsMediator::logout() {
    inject<Facebook>().logout();
    inject<ConnectionManager>().closeFromLogout();
    // The connection is gone: no join still waiting can be answered now.
    inject<Lobby>().forgetPendingJoins();
}

void VSettingsMediator::onRemove() { view().onRemove(); }

}  // namespace okey
