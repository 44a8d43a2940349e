#include "views/reconnect/VReconnectMediator.h"

#include "constants/ViewKeys.h"
#include "events/AppEvent.h"
#include "events/PostEvent.h"
#include "net/ShutdownReasons.h"
#include "utils/ViewManager.h"

namespace okey {

void VReconnectMediator::onRegister() {
    cm_ = &inject<ConnectionManager>();
    view().onRegister();
    listen(AppEvent::NETWORK_RESTORED, [this](platform::mvc::Event&) { onNetworkRestored(); });
    listen(PostEvent::CONNECTION_RESTORED, [this](platform::mvc::Event&) {
        timer_.stop();
        view().networkRestored();
    });
    listen(AppEvent::NETWORK_LOST, [this](platform::mvc::Event&) { view().networkLost(); });
    connect(timer_.ticked, [this] { attempt(); });
    connect(timer_.completed, [this] { cm_->shutdown(ShutdownReasons::MAX_RETRY_COUNT_REACHED); });

    if (!cm_->isReachable()) view().networkLost();
    else if (!cm_->isConnectedToServer()) startAttempts();
}

void VReconnectMediator::attempt() {
    cm_->forceReconnect();
    view().retrying(cm_->reconnectAttempt());
}

void VReconnectMediator::startAttempts() {
    attempt();
    timer_.start();
}

// The network being back is not the connection being back: the tries go on (or begin) until the
// reconnect reply says so. The network-lost overlay, when open, makes the first try itself.
void VReconnectMediator::onNetworkRestored() {
    if (cm_->isConnectedToServer()) {
        timer_.stop();
        view().networkRestored();
        return;
    }
    if (timer_.running()) {
        view().retrying(cm_->reconnectAttempt());
        return;
    }
    if (!ViewManager::instance().isOpen(ViewKeys::NETWORK_LOST)) cm_->forceReconnect();
    view().retrying(cm_->reconnectAttempt());
    timer_.start();
}

void VReconnectMediator::onRemove() {
    timer_.reset();
    view().onRemove();
}

}  // namespace okey
