#include "mvcs/OContext.h"

#include <string>

#include "app/Root.h"
#include "app/RootMediator.h"
// Sign-in: start-up commands, the account, Facebook, push and the sign-in replies.
#include "commands/InitAirCmd.h"
#include "commands/InitAnalyticsCmd.h"
#include "commands/InitHelpersCmd.h"
#include "commands/InitNativeExtensionsCmd.h"
#include "commands/RegisterBitmapFontsCmd.h"
#include "commands/RootReadyCmd.h"
#include "commands/StartOkeyCmd.h"
#include "commands/response/AuthRespCmd.h"
#include "commands/response/CheckUserRespCmd.h"
#include "commands/response/GetChipsRespCmd.h"
#include "commands/response/RegisterUserRespCmd.h"
#include "models/Facebook.h"
#include "models/PushNotifications.h"
#include "models/User.h"
#include "views/login/VLogin.h"
#include "views/login/VLoginMediator.h"
// The connection: its three singletons and the commands that connect and route.
#include "commands/ConnectionMessageCmd.h"
#include "commands/NetworkLostCmd.h"
#include "commands/TryConnectingCmd.h"
#include "events/ConnectionEvent.h"
#include "events/ServerResponse.h"
#include "models/MessageController.h"
#include "models/ServiceManager.h"
#include "net/ConnectionManager.h"
#include "events/AppEvent.h"
#include "events/PostEvent.h"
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
    map.map<VLogin, VLoginMediator>();
    // VRoomList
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
    // Start-up and sign-in.
    map.map<InitAirCmd>(AppEvent::ROOT_READY);
    map.map<InitNativeExtensionsCmd>(AppEvent::ROOT_READY);
    map.map<InitAnalyticsCmd>(AppEvent::ROOT_READY);
    map.map<RegisterBitmapFontsCmd>(AppEvent::ROOT_READY);
    map.map<InitHelpersCmd>(AppEvent::ROOT_READY);
    map.map<RootReadyCmd>(AppEvent::ROOT_READY);
    map.map<AuthRespCmd>(std::string(ServerResponse::AUTHORIZATION));
    map.map<CheckUserRespCmd>(std::string(ServerResponse::CHECK_USER));
    map.map<RegisterUserRespCmd>(std::string(ServerResponse::REGISTER_USER));
    map.map<GetChipsRespCmd>(std::string(ServerResponse::GET_CHIPS));
    map.map<StartOkeyCmd>(PostEvent::USER_AUTHORIZED);
    // The connection.
    map.map<NetworkLostCmd>(AppEvent::NETWORK_LOST);
    map.map<TryConnectingCmd>(AppEvent::CAN_CONNECT);
    map.map<ConnectionMessageCmd>(std::string(ConnectionEvent::INCOMING_MESSAGE));
    // AppEvent::APP_ACTIVATED: AppActivatedCmd; AppEvent::APP_DEACTIVATED: AppDeactivatedCmd
    // the server-response types, "authorization" to "rateApp"
}

// The shared objects in order, each made at its first injection: ConnectionManager,
// MessageController, ServiceManager, Lobby, User, GameManager, ChatManager, Facebook,
// AppPurchases, RatingTracker, PushNotifications.
void OContext::mapSingletons(platform::mvc::Injector& injector) {
    // The connection.
    injector.mapSingleton<ConnectionManager>();
    injector.mapSingleton<MessageController>();
    injector.mapSingleton<ServiceManager>();
    // Sign-in: the account, Facebook and push.
    injector.mapSingleton<User>();
    injector.mapSingleton<Facebook>();
    injector.mapSingleton<PushNotifications>();
}

}  // namespace okey
