#include "mvcs/OContext.h"

#include "app/Root.h"
#include "app/RootMediator.h"
#include "commands/response/TableMappings.h"
#include "events/AppEvent.h"
#include "events/PostEvent.h"
#include "models/GameManager.h"
#include "views/buychips/VBuyChips.h"
#include "views/buychips/VBuyChipsMediator.h"
#include "views/dialog/VDialog.h"
#include "views/dialog/VDialogMediator.h"
#include "views/sample/SampleUI.h"
#include "views/sample/SampleUIMediator.h"
#include "views/welcome/VWelcome.h"
#include "views/welcome/VWelcomeMediator.h"

namespace okey {

OContext::OContext(const std::shared_ptr<Root>& root) : Context(root, true) {}

// The screens in mapping order; each joins here once it is built.
void OContext::mapViews(platform::mvc::MediatorMap& map) {
    map.map<Root, RootMediator>();  // first: the root's mediator is made at once
    // VLogin, VRoomList
    map.map<SampleUI, SampleUIMediator>();
    // VGame, VGameList, VFooter
    map.map<VDialog, VDialogMediator>();
    // VCreateGame
    map.map<VBuyChips, VBuyChipsMediator>();
    // VProfile, VDaily, VChat, VSettings, VFriendRequest, VReconnect, VNetworkLost, VStartup,
    // VFriendNotif
    map.map<VWelcome, VWelcomeMediator>();
    // VLeaderboard, VLoader, VBugReport, VRateUs, VFriendList, VNotEnoughChips
}

// The commands in mapping order: those of one event type run in this order.
void OContext::mapCommands(platform::mvc::CommandMap& map) {
    // AppEvent::ROOT_READY: InitAirCmd, InitNativeExtensionsCmd, InitAnalyticsCmd,
    //   RegisterBitmapFontsCmd, InitHelpersCmd, RootReadyCmd
    // AppEvent::NETWORK_LOST: NetworkLostCmd; AppEvent::CAN_CONNECT: TryConnectingCmd
    // AppEvent::APP_ACTIVATED: AppActivatedCmd; AppEvent::APP_DEACTIVATED: AppDeactivatedCmd
    // "incomingMessage": ConnectionMessageCmd
    // the server-response types, "authorization" to "rateApp"
    // PostEvent::USER_AUTHORIZED: StartOkeyCmd

    // The table and the hand: "joinGame" to "playerStand".
    TableMappings::mapCommands(map);
}

// The shared objects in order, each made at its first injection: ConnectionManager,
// MessageController, ServiceManager, Lobby, User, GameManager, ChatManager, Facebook,
// AppPurchases, RatingTracker, PushNotifications.
void OContext::mapSingletons(platform::mvc::Injector& injector) {
    // The table and the hand.
    injector.mapSingleton<GameManager>();
}

}  // namespace okey
