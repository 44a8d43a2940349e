#include "mvcs/OContext.h"

#include <string>

#include "app/Root.h"
#include "app/RootMediator.h"
#include "mvcs/ViewMap.h"
#include "models/UserInfo.h"
#include "utils/log/LogTracker.h"
#include "commands/response/UpdateSettingsRespCmd.h"
#include "net/NetMappings.h"
// Lobby and social models and their replies.
#include "commands/response/AddFriendRespCmd.h"
#include "commands/response/ChatRespCmd.h"
#include "commands/response/DeleteFriendRespCmd.h"
#include "commands/response/FriendFeedRespCmd.h"
#include "commands/response/FriendRequestRespCmd.h"
#include "commands/response/GetGamesRespCmd.h"
#include "commands/response/JoinRoomRespCmd.h"
#include "commands/response/PlayerStatusRespCmd.h"
#include "commands/response/RecvGiftRespCmd.h"
#include "commands/response/SendGiftRespCmd.h"
#include "models/ChatManager.h"
#include "models/Lobby.h"
#include "models/UserFriends.h"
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
#include "events/AppEvent.h"
#include "events/PostEvent.h"
#include "events/ServerResponse.h"
#include "commands/response/CreateMobileOrderRespCmd.h"
#include "commands/response/RateAppRespCmd.h"
#include "commands/response/VerifyAndroidPurchaseRespCmd.h"
#include "commands/response/VerifyIOSPurchaseRespCmd.h"
#include "models/AppPurchases.h"
#include "models/RatingTracker.h"
// The table and the hand.
#include "commands/response/TableMappings.h"
#include "models/GameManager.h"
// Connection recovery, the restart splash and the loading overlay.
#include "commands/AppActivatedCmd.h"
#include "commands/AppDeactivatedCmd.h"
#include "commands/response/ReconnectRespCmd.h"
#include "views/buychips/VBuyChips.h"
#include "views/buychips/VBuyChipsMediator.h"
#include "views/bugreport/VBugReport.h"
#include "views/bugreport/VBugReportMediator.h"
#include "views/chat/VChat.h"
#include "views/chat/VChatMediator.h"
#include "views/creategame/VCreateGame.h"
#include "views/creategame/VCreateGameMediator.h"
#include "views/daily/VDaily.h"
#include "views/daily/VDailyMediator.h"
#include "views/dialog/VDialog.h"
#include "views/footer/VFooter.h"
#include "views/footer/VFooterMediator.h"
#include "views/gamelist/VGameList.h"
#include "views/gamelist/VGameListMediator.h"
#include "views/leaderboard/VLeaderboard.h"
#include "views/leaderboard/VLeaderboardMediator.h"
#include "commands/response/GetLeaderboardRespCmd.h"
#include "views/roomlist/VRoomList.h"
#include "views/roomlist/VRoomListMediator.h"
#include "views/dialog/VDialogMediator.h"
#include "views/game/VGameMediator.h"
#include "views/friendlist/VFriendList.h"
#include "views/friendlist/VFriendListMediator.h"
#include "views/friendnotif/VFriendNotif.h"
#include "views/friendnotif/VFriendNotifMediator.h"
#include "views/friendrequest/VFriendRequest.h"
#include "views/friendrequest/VFriendRequestMediator.h"
#include "views/profile/VProfile.h"
#include "views/profile/VProfileMediator.h"
#include "views/loader/VLoader.h"
#include "views/loader/VLoaderMediator.h"
#include "views/networklost/VNetworkLost.h"
#include "views/networklost/VNetworkLostMediator.h"
#include "views/notenoughchips/VNotEnoughChips.h"
#include "views/notenoughchips/VNotEnoughChipsMeditator.h"
#include "views/rateus/VRateUs.h"
#include "views/rateus/VRateUsMediator.h"
#include "views/reconnect/VReconnect.h"
#include "views/reconnect/VReconnectMediator.h"
#include "views/sample/SampleUI.h"
#include "views/sample/SampleUIMediator.h"
#include "views/settings/VSettings.h"
#include "views/settings/VSettingsMediator.h"
#include "views/startup/VStartup.h"
#include "views/startup/VStartupMediator.h"
#include "views/welcome/VWelcome.h"
#include "views/welcome/VWelcomeMediator.h"

namespace okey {

OContext::OContext(const std::shared_ptr<Root>& root) : Context(root, true) {}

// The screens in mapping order; each joins here once it is built.
void OContext::mapViews(platform::mvc::MediatorMap& map) {
    // The screens by key, before the root's mediator sets the view manager up.
    ViewMap::install();
    map.map<Root, RootMediator>();  // first: the root's mediator is made at once
    map.map<VLogin, VLoginMediator>();
    map.map<VRoomList, VRoomListMediator>();
    map.map<SampleUI, SampleUIMediator>();
    map.map<VGameList, VGameListMediator>();
    map.map<VFooter, VFooterMediator>();
    map.map<VDialog, VDialogMediator>();
    map.map<VGame, VGameMediator>();
    map.map<VCreateGame, VCreateGameMediator>();
    map.map<VBuyChips, VBuyChipsMediator>();
    map.map<VDaily, VDailyMediator>();
    map.map<VChat, VChatMediator>();
    map.map<VProfile, VProfileMediator>();
    map.map<VFriendRequest, VFriendRequestMediator>();
    // Connection recovery and the restart splash.
    map.map<VReconnect, VReconnectMediator>();
    map.map<VNetworkLost, VNetworkLostMediator>();
    map.map<VStartup, VStartupMediator>();
    map.map<VFriendNotif, VFriendNotifMediator>();
    map.map<VWelcome, VWelcomeMediator>();
    map.map<VLeaderboard, VLeaderboardMediator>();
    map.map<VLoader, VLoaderMediator>();
    map.map<VNotEnoughChips, VNotEnoughChipsMeditator>();
    map.map<VSettings, VSettingsMediator>();
    map.map<VBugReport, VBugReportMediator>();
    map.map<VRateUs, VRateUsMediator>();
    map.map<VFriendList, VFriendListMediator>();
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
    // AppEvent::NETWORK_LOST: NetworkLostCmd; AppEvent::CAN_CONNECT: TryConnectingCmd;
    // "incomingMessage": ConnectionMessageCmd
    NetMappings::mapCommands(map);
    // The app's lifecycle.
    map.map<AppActivatedCmd>(AppEvent::APP_ACTIVATED);
    map.map<AppDeactivatedCmd>(AppEvent::APP_DEACTIVATED);
    // the server-response types, in this order: "authorization", "checkUser", "registerUser",
    // "getChips", "joinRoom", "getGames", "joinGame", "createGame", "leaveGame", "iSit",
    // "playerSit", "playerCame", "playerLeave", "playerStand", "playerStartGame",
    // "playerGameStarted", "throwTile", "takeTile", "gameComplete", "gosterge", "gameChat",
    // "double",
    map.map<UpdateSettingsRespCmd>(std::string(ServerResponse::UPDATE_SETTINGS));
    // "reconnect", "recvGift", "sendGift", "friendFeed", "playerStatusChanged", "leaderBoard",
    // "friendRequest", "addFriend", "deleteFriend", "createMobileOrder", "verifyAndroidPurchase",
    // "verifyIOSPurchase", "rateApp"
    // Lobby, chat, gifts and friends.
    map.map<JoinRoomRespCmd>(std::string(ServerResponse::JOIN_ROOM));
    map.map<GetGamesRespCmd>(std::string(ServerResponse::GET_GAMES));
    map.map<GetLeaderboardRespCmd>(std::string(ServerResponse::LEADERBOARD));
    map.map<ChatRespCmd>(std::string(ServerResponse::GAME_CHAT));
    map.map<RecvGiftRespCmd>(std::string(ServerResponse::RECV_GIFT));
    map.map<SendGiftRespCmd>(std::string(ServerResponse::SEND_GIFT));
    map.map<FriendFeedRespCmd>(std::string(ServerResponse::FRIEND_FEED));
    map.map<PlayerStatusRespCmd>(std::string(ServerResponse::PLAYER_STATUS_CHANGED));
    map.map<FriendRequestRespCmd>(std::string(ServerResponse::FRIEND_REQUEST));
    map.map<AddFriendRespCmd>(std::string(ServerResponse::ADD_FRIEND));
    map.map<DeleteFriendRespCmd>(std::string(ServerResponse::DELETE_FRIEND));

    // Chip store and rating.
    map.map<CreateMobileOrderRespCmd>(std::string(ServerResponse::CREATE_MOBILE_ORDER));
    map.map<VerifyAndroidPurchaseRespCmd>(std::string(ServerResponse::VERIFY_ANDROID_PURCHASE));
    map.map<VerifyIOSPurchaseRespCmd>(std::string(ServerResponse::VERIFY_IOS_PURCHASE));
    map.map<RateAppRespCmd>(std::string(ServerResponse::RATE_APP));
    // The table and the hand: "joinGame" to "playerStand".
    TableMappings::mapCommands(map);

    // Connection recovery: the reconnect reply.
    map.map<ReconnectRespCmd>(std::string(ServerResponse::RECONNECT));
}

// The shared objects in order, each made at its first injection.
void OContext::mapSingletons(platform::mvc::Injector& injector) {
    LogTracker::instance().usePlayer({[] { return UserInfo::isTester; }, [] { return UserInfo::platform; }});
    // ConnectionManager, MessageController, ServiceManager
    NetMappings::mapSingletons(injector);
    // Lobby, User, GameManager, ChatManager, Facebook, AppPurchases, RatingTracker,
    // PushNotifications
    // Lobby and social: the lobby, the chat, and the friend lists the account model keeps.
    injector.mapSingleton<Lobby>();
    // Sign-in: the account, Facebook and push.
    injector.mapSingleton<User>();
    injector.mapSingleton<Facebook>();
    injector.mapSingleton<PushNotifications>();
    injector.mapSingleton<UserFriends>();
    // The table and the hand.
    injector.mapSingleton<GameManager>();
    injector.mapSingleton<ChatManager>();
    // Chip store and rating.
    injector.mapSingleton<AppPurchases>();
    injector.mapSingleton<RatingTracker>();
}

}  // namespace okey
