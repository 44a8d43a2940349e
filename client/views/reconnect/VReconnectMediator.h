#pragma once
// Drives the reconnection of a hand: a try at once and one every 5 s, 20 times, then the shutdown.
#include <memory>

#include "net/ConnectionManager.h"
#include "platform/core/Timer.h"
#include "platform/mvc/Mediator.h"
#include "views/reconnect/VReconnect.h"

namespace okey {

class VReconnectMediator : public platform::mvc::MediatorFor<VReconnect> {
public:
    void onRegister() override;
    void onRemove() override;

private:
    void attempt();
    void startAttempts();
    void onNetworkRestored();

    ConnectionManager* cm_ = nullptr;
    // Made with the mediator, so every opening counts its 20 tries afresh.
    platform::core::Timer timer_{ConnectionManager::RECONNECT_RETRY_INTERVAL_IN_MS,
                                 ConnectionManager::RECONNECT_RETRY_COUNT};
};

}  // namespace okey
