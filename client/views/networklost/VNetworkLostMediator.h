#pragma once
// Watches the network every 5 s, 20 times, while the overlay is open; asks for the reconnection
// when the network returns, and gives the connection up when it never does.
#include "net/ConnectionManager.h"
#include "platform/core/Timer.h"
#include "platform/mvc/Mediator.h"
#include "views/networklost/VNetworkLost.h"

namespace okey {

class VNetworkLostMediator : public platform::mvc::MediatorFor<VNetworkLost> {
public:
    void onRegister() override;
    void onRemove() override;

private:
    void restored();

    ConnectionManager* cm_ = nullptr;
    platform::core::Timer timer_{ConnectionManager::RECONNECT_RETRY_INTERVAL_IN_MS,
                                 ConnectionManager::RECONNECT_RETRY_COUNT};
};

}  // namespace okey
