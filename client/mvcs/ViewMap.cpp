/*
 * Ties each screen key to a layer and a function that makes the view, and registers that table
 * with ViewManager. Registration happens during static initialisation and again when OContext maps
 * its views. What is handed over is the function that builds the table, together with a callback
 * through which the footer's lock flag is set.
 */
#include "mvcs/ViewMap.h"

#include <memory>

#include "constants/ViewKeys.h"
#include "constants/ViewLayers.h"
#include "views/bugreport/VBugReport.h"
#include "views/chat/VChat.h"
#include "views/creategame/VCreateGame.h"
#include "views/daily/VDaily.h"
#include "views/dialog/VDialog.h"
#include "views/footer/VFooter.h"
#include "views/friendlist/VFriendList.h"
#include "views/friendnotif/VFriendNotif.h"
#include "views/friendrequest/VFriendRequest.h"
#include "views/game/VGame.h"
#include "views/gamelist/VGameList.h"
#include "views/leaderboard/VLeaderboard.h"
#include "views/loader/VLoader.h"
#include "views/login/VLogin.h"
#include "views/networklost/VNetworkLost.h"
#include "views/notenoughchips/VNotEnoughChips.h"
#include "views/profile/VProfile.h"
#include "views/rateus/VRateUs.h"
#include "views/reconnect/VReconnect.h"
#include "views/roomlist/VRoomList.h"
#include "views/sample/SampleUI.h"
#include "views/settings/VSettings.h"
#include "views/startup/VStartup.h"
#include "views/welcome/VWelcome.h"

namespace okey {
namespace {

// Makes one table row. The view itself is not built here: the row carries a function without
// captures, and each call of it makes a new V. V therefore needs a constructor that takes no
// arguments.
template <typename V>
ViewManager::Screen screen(const char* key, int layer) {
    return {key, layer, [] { return std::make_shared<V>(); }};
}

// Any program that builds the context has the screens from its start, so a manager set up
// without the context (a test's) knows them too.
[[maybe_unused]] const bool installed = (ViewMap::install(), true);

}  // namespace

// Builds a fresh table on each call, without making any view. A key is opened on the layer given
// in its row. The view classes named here also have their mediators mapped in OContext::mapViews,
// so a new screen needs an entry in both places.
std::vector<ViewManager::Screen> ViewMap::screens() {
    return {
        screen<SampleUI>(ViewKeys::SAMPLE, ViewLayers::PAGE),
        screen<VRoomList>(ViewKeys::ROOM_LIST, ViewLayers::PAGE),
        screen<VGameList>(ViewKeys::GAME_LIST, ViewLayers::PAGE),
        screen<VGame>(ViewKeys::GAME, ViewLayers::PAGE),
        screen<VFooter>(ViewKeys::FOOTER, ViewLayers::FOOTER),
        screen<VLogin>(ViewKeys::LOGIN, ViewLayers::PAGE),
        screen<VStartup>(ViewKeys::STARTUP, ViewLayers::PAGE),
        screen<VDialog>(ViewKeys::DIALOG, ViewLayers::NON_CLOSING),
        screen<VCreateGame>(ViewKeys::CREATE_GAME, ViewLayers::POPUP),
        screen<VNotEnoughChips>(ViewKeys::BUY_CHIPS, ViewLayers::POPUP),
        screen<VProfile>(ViewKeys::PROFILE, ViewLayers::POPUP),
        screen<VDaily>(ViewKeys::DAILY, ViewLayers::POPUP),
        screen<VChat>(ViewKeys::CHAT, ViewLayers::POPUP),
        screen<VSettings>(ViewKeys::SETTINGS, ViewLayers::POPUP),
        screen<VFriendRequest>(ViewKeys::FRIEND_REQUEST, ViewLayers::NON_CLOSING),
        screen<VReconnect>(ViewKeys::RECONNECT, ViewLayers::NON_CLOSING),
        screen<VNetworkLost>(ViewKeys::NETWORK_LOST, ViewLayers::NON_CLOSING),
        screen<VFriendNotif>(ViewKeys::FRIEND_NOTIF, ViewLayers::NON_CLOSING),
        screen<VWelcome>(ViewKeys::WELCOME, ViewLayers::POPUP),
        screen<VLeaderboard>(ViewKeys::LEADERBOARD, ViewLayers::POPUP),
        screen<VLoader>(ViewKeys::LOADER, ViewLayers::NON_CLOSING),
        screen<VBugReport>(ViewKeys::BUG_REPORT, ViewLayers::NON_CLOSING),
        screen<VRateUs>(ViewKeys::RATE_US, ViewLayers::NON_CLOSING),
        screen<VFriendList>(ViewKeys::FRIEND_LIST, ViewLayers::NON_CLOSING),
    };
}

// Passes the address of screens() and not its result, so this call does not itself read the key
// and layer constants. That matters because it also runs during static initialisation. It keeps no
// state of its own, and a second call hands over the same two functions. The callback writes the
// static VFooter::LOCKED, which needs no footer instance to exist.
void ViewMap::install() {
    ViewManager::useScreens(&ViewMap::screens, [](bool locked) { VFooter::LOCKED = locked; });
}

}  // namespace okey
