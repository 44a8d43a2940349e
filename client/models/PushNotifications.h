#pragma once
// Registers the device with the push service at start-up and hands its token to the game server
// once the player is known.
#include <string>

#include "platform/core/Signal.h"
#include "platform/mvc/Injector.h"

namespace okey {

class PushNotifications {
public:
    explicit PushNotifications(platform::mvc::Injector& injector) : injector_(injector) {}

    void init();
    // The token goes out with this id as soon as the service reports it.
    void updateTokenWhenReady(std::string id) { playerId_ = std::move(id); }
    const std::string& token() const { return token_; }
    bool started() const { return started_; }

private:
    void onToken(const std::string& token);

    platform::mvc::Injector& injector_;
    platform::core::ConnectionBag events_;
    bool started_ = false;
    std::string token_;
    std::string playerId_;
};

}  // namespace okey
