/*
 * Drives the network-lost overlay from app events and a repeating timer; whichever notices the
 * network first goes through restored().
 */
#include "views/networklost/VNetworkLostMediator.h"

#include "events/AppEvent.h"
#include "net/ShutdownReasons.h"

namespace okey {

void VNetworkLostMediator::onRegister() {
    cm_ = &inject<ConnectionManager>();
    view().onRegister();
    listen(AppEvent::NETWORK_RESTORED, [this](platform::mvc::Event&) {
        restored();
        // A server connection that survived the loss is left alone.
        if (!cm_->isConnectedToServer()) cm_->forceReconnect();
    });
    listen(AppEvent::NETWORK_LOST, [this](platform::mvc::Event&) { view().networkLost(); });
    connect(timer_.ticked, [this] {
        // A change of reachability also raises "networkRestored", which asks for the reconnect.
        if (cm_->checkNetwork()) restored();
    });
    connect(timer_.completed, [this] { cm_->shutdown(ShutdownReasons::MAX_RETRY_COUNT_REACHED); });
    timer_.start();
}

void VNetworkLostMediator::restored() {
    // Stopped before anything else, so the timer cannot run out and shut down a connection whose
    // network has returned.
    timer_.stop();
    view().networkRestored();
}

void VNetworkLostMediator::onRemove() {
    timer_.reset();
    view().onRemove();
}

}  // namespace okey
