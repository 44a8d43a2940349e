#pragma once
// The app's life and the network: start-up, sign-in progress, network lost and restored,
// background and foreground, the back key.
#include <any>
#include <string>
#include <utility>

#include "platform/mvc/Event.h"

namespace okey {

class AppEvent : public platform::mvc::Event {
public:
    static constexpr const char* ROOT_READY = "rootReady";
    static constexpr const char* STARTUP_PROGRESS = "startupProgress";
    static constexpr const char* CAN_CONNECT = "canConnect";
    static constexpr const char* NETWORK_LOST = "networkLost";
    static constexpr const char* NETWORK_RESTORED = "networkRestored";
    // args: the seconds since the last deactivation (since launch before any), a double.
    static constexpr const char* APP_ACTIVATED = "appActivated";
    static constexpr const char* APP_DEACTIVATED = "appDeactivated";
    static constexpr const char* PRESSED_BACK = "pressedBack";
    static constexpr const char* FACEBOOK_NOT_AUTHENTICATED = "facebookNotAuthenticated";

    explicit AppEvent(std::string type) : Event(std::move(type)) {}

    // Empty at creation; set before raising where the type carries one.
    std::any args;
};

}  // namespace okey
