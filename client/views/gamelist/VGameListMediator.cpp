#include "views/gamelist/VGameListMediator.h"

#include <limits>

#include "constants/LoaderLock.h"
#include "constants/ViewKeys.h"
#include "events/AppEvent.h"
#include "events/PostEvent.h"
#include "models/Lobby.h"
#include "models/ServiceManager.h"
#include "models/UserInfo.h"
#include "net/JsonRead.h"
#include "utils/LoaderUtils.h"
#include "utils/SoundList.h"
#include "models/SoundManager.h"
#include "utils/ViewManager.h"
#include "ui/View.h"

namespace okey {

void VGameListMediator::onRegister() {
    view().onRegister();
    connect(view().leaveRoomSignal, [this] { leaveRoom(); });
    connect(view().joinGameSignal, [this](std::int64_t id) { joinGame(id); });
    LoaderUtils::instance().showLoaderWithin(LoaderLock::GET_GAME_LIST, 2, "Oyunlar yükleniyor...");
    listen(PostEvent::GAMES_FETCHED, [this](platform::mvc::Event&) {
        LoaderUtils::instance().closeLoader(LoaderLock::GET_GAME_LIST);
        auto& lobby = inject<Lobby>();
        view().updateGames(lobby.games(), lobby.playersInRoom());
    });
    listen(PostEvent::LEFT_ROOM, [](platform::mvc::Event&) {
        auto& views = ViewManager::instance();
        // The create popup's bounds belong to the room just left: it goes with the room.
        views.closeView(ViewKeys::CREATE_GAME);
        views.openView(ViewKeys::ROOM_LIST);
    });
    listen(AppEvent::PRESSED_BACK, [this](platform::mvc::Event&) {
        auto& views = ViewManager::instance();
        // The buy-chips popup takes the key for itself while it is up. A panel sliding up over
        // this page will reopen it when it slides down: leaving the room now would bring back
        // the page of a room already left. A panel sliding down has reopened the page already.
        const auto panelOver = [&views](const char* panel) {
            const auto view = views.getView(panel);
            return view && view->isOpen() && !view->isClosing();
        };
        if (views.isOpen(ViewKeys::BUY_CHIPS) || panelOver(ViewKeys::LEADERBOARD) || panelOver(ViewKeys::SETTINGS))
            return;
        leaveRoom();
    });

    const auto* room = inject<Lobby>().currentRoom();
    view().updateRoom(room);
    if (!room) return;  // no room: nothing to ask for, the back button still leaves
    const auto id = json::integer(*room, "id");
    if (!id || *id < 0 || *id > std::numeric_limits<std::uint32_t>::max()) return;
    auto& service = inject<ServiceManager>();
    const auto roomId = static_cast<std::uint32_t>(*id);
    refresh_.start([&service, roomId] { service.getGames(roomId); }, GAME_REFRESH_INTERVAL_IN_SECONDS);
    service.getGames(roomId);
}

void VGameListMediator::onRemove() {
    refresh_.stop();
    view().onRemove();
}

void VGameListMediator::joinGame(std::int64_t gameId) {
    inject<ServiceManager>().joinGame(static_cast<double>(gameId), false);
    UserInfo::currentGameId = static_cast<double>(gameId);
    SoundManager::instance().playSound(SoundList::CLICK);
}

void VGameListMediator::leaveRoom() { inject<ServiceManager>().leaveRoom(); }

}  // namespace okey
