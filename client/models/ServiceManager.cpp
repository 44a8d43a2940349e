/*
 * Each operation starts a JSON object with its code, adds its fields and moves it through one
 * private send. The turn requests also lean on GameVars: takes and throws are held to the turn
 * state, a throw moves that state on, and throws and completion checks record their tile. The
 * player's own name and id are read from UserInfo at the moment of the call, so it has to be
 * filled before tables are created or purchases reported.
 */
#include "models/ServiceManager.h"

#include <cmath>
#include <string_view>

#include "constants/PlayerState.h"
#include "game/GameVars.h"
#include "models/UserInfo.h"
#include "net/CommandTypes.h"
#include "net/ConnectionManager.h"
#include "objects/Seat.h"
#include "utils/GenelUtils.h"
#include "utils/log/RLogger.h"

namespace okey {

namespace {

using C = CommandTypes;
using Json = ServiceManager::Json;

// The ordered JSON type keeps insertion order, so "k" comes first and the other fields follow in
// the order they are set.
Json msg(std::string_view code) {
    Json m = Json::object();
    m["k"] = code;
    return m;
}

// An id the run has not got yet goes out as null, not as an empty text.
Json idOrNull(const std::string& id) { return id.empty() ? Json() : Json(id); }

}  // namespace

void ServiceManager::send(Json message) { injector_.get<ConnectionManager>().sendMessage(std::move(message)); }

void ServiceManager::getRooms() { send(msg(C::GET_ROOMS)); }

void ServiceManager::joinRoom(std::uint32_t roomId) {
    Json m = msg(C::JOIN_ROOM);
    m["room"] = roomId;
    send(std::move(m));
}

void ServiceManager::leaveRoom() { send(msg(C::LEAVE_ROOM)); }

void ServiceManager::getGames(std::uint32_t roomId) {
    Json m = msg(C::GET_GAMES);
    m["room"] = roomId;
    send(std::move(m));
}

// The caller chooses the cost, risk, speed, security, turns and gosterge rule; the other flags are
// fixed. Since isRisky is set to true, riskAmount is sent along with it even when it is 0. The
// table takes the player's user name as its name.
void ServiceManager::createGame(double cost, double riskAmount, bool isQuick, bool isSecure, int turnCount,
                                bool isGostergeli) {
    Json m = msg(C::CREATE_GAME);
    m["name"] = UserInfo::userName;
    m["isPeered"] = false;
    m["isSecure"] = isSecure;
    m["gos"] = isGostergeli;
    m["tc"] = turnCount;
    m["riskAmount"] = riskAmount;
    m["isRisky"] = true;
    m["isVelmor"] = false;
    m["gameCost"] = cost;
    m["isQuick"] = isQuick;
    send(std::move(m));
}

// Optional fields are left out rather than sent as "no": "pos" is absent when Seat::valid refuses
// it, and "autoJoin" is either true or absent.
void ServiceManager::joinGame(double gameId, bool autoSit, int pos) {
    Json m = msg(C::JOIN_GAME);
    m["game"] = gameId;
    m["isVelmor"] = false;
    if (Seat::valid(pos)) m["pos"] = pos;
    if (autoSit) m["autoJoin"] = true;
    send(std::move(m));
}

void ServiceManager::joinFriendsGame(const std::string& friendUid, bool autoSit) {
    // Without a friend's id nothing is sent and the caller is not told.
    if (friendUid.empty()) return;
    Json m = msg(C::JOIN_FRIENDS_GAME);
    m["friendUid"] = friendUid;
    if (autoSit) m["autoJoin"] = true;
    send(std::move(m));
}

void ServiceManager::playNow(bool autoSit) {
    Json m = msg(C::PLAY_NOW);
    if (autoSit) m["autoJoin"] = true;
    send(std::move(m));
}

void ServiceManager::sit(std::uint32_t pos) {
    Json m = msg(C::SIT);
    m["pos"] = pos;
    send(std::move(m));
}

void ServiceManager::startGame() { send(msg(C::START_GAME)); }
void ServiceManager::leaveGame() { send(msg(C::LEAVE_GAME)); }
void ServiceManager::getLeaderboard() { send(msg(C::LEADERBOARD)); }

void ServiceManager::takeTile(std::uint32_t from) {
    // Outside CAN_TAKE the request is dropped without a trace. The turn state is only read here,
    // not moved on as a throw does.
    if (GameVars::playerState != PlayerState::CAN_TAKE) return;
    Json m = msg(C::TAKE_TILE);
    m["from"] = from;
    send(std::move(m));
}

// Leaves the turn state at WAITING_THROW, so a second call is refused until other code sets
// CAN_THROW again. Two quick calls with tiles 5 and 9 send only 5.
void ServiceManager::throwTile(std::uint32_t tile) {
    if (GameVars::playerState != PlayerState::CAN_THROW) {
        RLogger::trace("ACTION ABORTED! Cannot throw tile! InGameState: " +
                       std::to_string(static_cast<int>(GameVars::playerState)));
        return;
    }
    // Recorded after the state check, so a refused throw cannot overwrite the tile of the one
    // still waiting for its reply.
    GameVars::lastThrown = tile;
    Json m = msg(C::THROW_TILE);
    m["token"] = tile;
    send(std::move(m));
    // Waits for the reply whether or not the message could leave.
    GameVars::playerState = PlayerState::WAITING_THROW;
}

// The tile goes into its own variable, leaving lastThrown as it was. The turn state is neither
// checked nor changed, so the caller decides when a check may go out.
void ServiceManager::completeCheck(std::uint32_t thrownTile, const Json& hand) {
    GameVars::completeLastThrown = thrownTile;
    Json m = msg(C::COMPLETE_CHECK);
    m["thrownTile"] = thrownTile;
    m["hand"] = hand;
    send(std::move(m));
}

void ServiceManager::goForDouble() { send(msg(C::DOUBLE)); }

void ServiceManager::goForGosterge(int gostergeId) {
    Json m = msg(C::GOSTERGE);
    m["gostergeId"] = gostergeId;
    send(std::move(m));
}

void ServiceManager::idleCheck() { send(msg(C::TIMEOUT)); }

void ServiceManager::chat(const std::string& text) {
    Json m = msg(C::CHAT);
    m["text"] = text;
    send(std::move(m));
}

void ServiceManager::sendGift(int giftId, const std::string& uid) {
    Json m = msg(C::SEND_GIFT);
    m["giftId"] = giftId;
    m["uid"] = uid;
    send(std::move(m));
}

void ServiceManager::autoBanArgo(int hours) {
    Json m = msg(C::AUTO_MUTE_USER);
    m["h"] = hours;
    send(std::move(m));
}

void ServiceManager::getChips() { send(msg(C::GET_CHIPS)); }

namespace {
// An empty uid goes out as an empty text here, not as null.
Json withUid(std::string_view code, const std::string& uid) {
    Json m = msg(code);
    m["uid"] = uid;
    return m;
}
}  // namespace

void ServiceManager::getProfile(const std::string& uid) { send(withUid(C::GET_PROFILE, uid)); }
void ServiceManager::sendFriendRequest(const std::string& uid) { send(withUid(C::SEND_FRIEND_REQUEST, uid)); }
void ServiceManager::acceptFriendRequest(const std::string& uid) { send(withUid(C::ACCEPT_FRIEND_REQUEST, uid)); }
void ServiceManager::deleteFriend(const std::string& uid) { send(withUid(C::DELETE_FRIEND, uid)); }

// The four reported fields are sent even when some are empty, so a reader can rely on their being
// present.
void ServiceManager::reportUser(const std::string& reported0, const std::string& reported1,
                                const std::string& reported2, const std::string& reported3, const std::string& type,
                                const std::string& chatLog, const std::string& gameLog, const std::string& okeyThrowers,
                                double /*leftToRight: not sent*/, const std::string& comment) {
    Json m = msg(C::REPORT);
    m["type"] = type;
    // Not at a table: no number. An infinity would make the whole message unsendable.
    const double gameId = GameVars::currentGameId;
    // NaN and both infinities become -1; a finite id such as 57 goes out unchanged.
    m["gameId"] = std::isfinite(gameId) ? gameId : -1.0;
    m["reported0"] = reported0;
    m["reported1"] = reported1;
    m["reported2"] = reported2;
    m["reported3"] = reported3;
    m["comment"] = comment;
    m["okeyThrowers"] = okeyThrowers;
    m["leftToRighters"] = "";
    // The limit counts UTF-16 units, not bytes, and applies to each log separately. 1024 letters
    // "ş" fit although they take 2048 bytes in UTF-8, while 600 emoji of two units each make 1200
    // and are cut.
    m["chatLog"] = GenelUtils::cutUtf16(chatLog, REPORT_LOG_UNITS);
    m["gameLog"] = GenelUtils::cutUtf16(gameLog, REPORT_LOG_UNITS);
    send(std::move(m));
}

void ServiceManager::updateSettings(int settings) {
    Json m = msg(C::UPDATE_SETTINGS);
    m["s"] = settings;
    send(std::move(m));
}

void ServiceManager::sendFeedback(const std::string& email, const std::string& message) {
    Json m = msg(C::SEND_USER_FEEDBACK);
    m["message"] = message;
    m["email"] = email;
    send(std::move(m));
}

// The dump is sent at full length, without the cut that the report logs get.
void ServiceManager::sendErrorReport(const std::string& dump) {
    Json m = msg(C::SEND_ERROR_REPORT);
    m["log"] = dump;
    send(std::move(m));
}

void ServiceManager::ratedApp(int rating, const std::string& message) {
    Json m = msg(C::RATE_APP);
    m["r"] = rating;
    m["mes"] = message;
    send(std::move(m));
}

void ServiceManager::updateToken(const std::string& fbId, const std::string& token) {
    Json m = msg(C::UPDATE_MOBILE_TOKEN);
    m["fbId"] = fbId;
    m["token"] = token;
    send(std::move(m));
}

// The "uid" of an order is UserInfo::fbId, as in the verify and log requests, so the steps of one
// purchase carry the same player id.
void ServiceManager::createMobileOrder(const std::string& orderString, const std::string& productId) {
    Json m = withUid(C::CREATE_MOBILE_ORDER, UserInfo::fbId);
    m["oId"] = orderString;
    m["pId"] = productId;
    send(std::move(m));
}

// The order is not passed in: it is whatever UserInfo::latestOrderId holds now, so call this
// before that id is cleared or replaced.
void ServiceManager::cancelMobileOrder() {
    Json m = msg(C::CANCEL_MOBILE_ORDER);
    m["oId"] = idOrNull(UserInfo::latestOrderId);
    send(std::move(m));
}

// An empty order id goes out as null here, while the Android request sends it as an empty text.
void ServiceManager::verifyIOSPurchase(const std::string& itemId, const std::string& orderId,
                                       const std::string& receipt, const std::string& transId) {
    Json m = withUid(C::VERIFY_IOS_PURCHASE, UserInfo::fbId);
    m["oId"] = idOrNull(orderId);
    m["pId"] = itemId;
    m["rec"] = receipt;
    m["transId"] = transId;
    send(std::move(m));
}

void ServiceManager::verifyAndroidPurchase(const std::string& itemId, const std::string& orderId, const std::string& sd,
                                           const std::string& sig) {
    Json m = withUid(C::VERIFY_ANDROID_PURCHASE, UserInfo::fbId);
    m["oId"] = orderId;
    m["pId"] = itemId;
    m["sd"] = sd;
    m["sig"] = sig;
    send(std::move(m));
}

void ServiceManager::logPurchaseEvent(const std::string& productId, const std::string& event) {
    Json m = msg(C::LOG_PURCHASE_EVENT);
    m["ev"] = event;
    m["pId"] = idOrNull(productId);
    m["uid"] = UserInfo::fbId;
    send(std::move(m));
}

}  // namespace okey
