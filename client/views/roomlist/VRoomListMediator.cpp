/*
 * Connects the room list page to the lobby's data and the server's requests. Opening it fills the
 * badge, shows a loader and asks for the rooms at once and then on a timer; each reply closes the
 * loader and hands the lobby's current rooms to the view. A tapped card goes out as a join
 * request, and the table list opens only when the joined event comes back.
 */
#include "views/roomlist/VRoomListMediator.h"

#include "constants/LoaderLock.h"
#include "constants/ViewKeys.h"
#include "events/AppEvent.h"
#include "events/PostEvent.h"
#include "models/Lobby.h"
#include "models/ServiceManager.h"
#include "models/User.h"
#include "models/UserInfo.h"
#include "net/ConnectionManager.h"
#include "utils/DeviceUtils.h"
#include "utils/LoaderUtils.h"
#include "utils/SoundList.h"
#include "models/SoundManager.h"
#include "utils/ViewManager.h"

namespace okey {

// The view is registered first, and the listeners are in place before the first request goes out.
// The loader is shown here only, so the timed refreshes replace the cards without covering the
// page.
void VRoomListMediator::onRegister() {
    view().onRegister();
    view().fillFacebookProfile(UserInfo::fbId, UserInfo::userName, inject<User>().level());
    connect(view().joinRoomSignal, [this](std::int32_t id) { joinRoom(id); });
    connect(view().getProfileSignal, [this] {
        inject<ServiceManager>().getProfile(UserInfo::fbId);
        SoundManager::instance().playSound(SoundList::CLICK);
    });
    LoaderUtils::instance().showLoaderWithin(LoaderLock::GET_ROOM_LIST, 1, "Odalar Yükleniyor");
    listen(PostEvent::ROOMS_FETCHED, [this](platform::mvc::Event&) {
        LoaderUtils::instance().closeLoader(LoaderLock::GET_ROOM_LIST);
        const auto& lobby = inject<Lobby>();
        view().updateRooms(lobby.rooms(), lobby.numOnline());
    });
    listen(PostEvent::JOINED_ROOM,
           [](platform::mvc::Event&) { ViewManager::instance().openView(ViewKeys::GAME_LIST); });
    listen(AppEvent::PRESSED_BACK, [](platform::mvc::Event&) {
        // The buy-chips popup takes the key for itself while it is up.
        if (ViewManager::instance().isOpen(ViewKeys::BUY_CHIPS)) return;
        DeviceUtils::instance().checkExit();
    });
    auto& service = inject<ServiceManager>();
    service.getRooms();
    refresh_.start([&service] { service.getRooms(); }, ROOM_REFRESH_INTERVAL_IN_SECONDS);
}

void VRoomListMediator::onRemove() {
    // Stopped before the view is put away, so that no more timed requests start for a closed page.
    refresh_.stop();
    view().onRemove();
}

void VRoomListMediator::joinRoom(std::int32_t roomId) {
    auto& lobby = inject<Lobby>();
    // A request made while the connection is down is dropped unanswered: nothing to pair.
    if (inject<ConnectionManager>().isConnectedToServer()) lobby.joinRequested(roomId);
    else lobby.setJoiningRoomId(roomId);
    // The cast keeps the value, because roomTapped() lets no negative id through.
    inject<ServiceManager>().joinRoom(static_cast<std::uint32_t>(roomId));
    SoundManager::instance().playSound(SoundList::CLICK);
}

}  // namespace okey
