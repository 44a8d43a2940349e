/*
 * Hands the popup the current room's stake bounds, then answers its create signal with a service
 * request and the popup's closing in the same handler.
 */
#include "views/creategame/VCreateGameMediator.h"

#include <limits>

#include "constants/ViewKeys.h"
#include "models/Lobby.h"
#include "models/ServiceManager.h"
#include "net/JsonRead.h"
#include "utils/ViewManager.h"

namespace okey {

void VCreateGameMediator::onRegister() {
    // Marks a missing bound, because 0 could pass for a real stake; each bound falls back on its
    // own.
    constexpr double none = std::numeric_limits<double>::quiet_NaN();
    const auto* room = inject<Lobby>().currentRoom();
    // Without a room (or its bounds) the popup can only be closed.
    view().onRegister(room ? json::number(*room, "mincost", none) : none,
                      room ? json::number(*room, "maxcost", none) : none);
    connect(view().createSignal, [this](double cost, double risk, bool quick, bool secure, int turns, bool gosterge) {
        inject<ServiceManager>().createGame(cost, risk, quick, secure, turns, gosterge);
        ViewManager::instance().closeView(ViewKeys::CREATE_GAME);
    });
}

void VCreateGameMediator::onRemove() { view().onRemove(); }

}  // namespace okey
