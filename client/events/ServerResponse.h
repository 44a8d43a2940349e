/*
 * Keeps a server message in two forms: the raw JSON and one typed reading, made on demand. as()
 * parses into a cache and lends the value out, while take() hands it over, from the cache or
 * straight from the JSON. The cache has room for one type at a time, so asking for a second type
 * drops the first. Nothing here ties the type text to T, so the caller must ask for the T that
 * fits the operation.
 */
#pragma once
// One decoded server message on the bus; its type names the operation and picks the command.
// The command that takes it reads it, once, into the plain value of its type (net/TableMessages.h),
// so what it acts on already holds the table's rules.
#include <string>
#include <string_view>
#include <utility>
#include <variant>

#include <nlohmann/json.hpp>

#include "net/ReplyMessages.h"
#include "net/TableMessages.h"
#include "platform/mvc/Event.h"

namespace okey {

class ServerResponse : public platform::mvc::Event {
public:
    // The type is a std::string while the constants below are string views, which do not convert
    // implicitly, so pass std::string(ServerResponse::TAKE_TILE). Without a message the JSON is
    // null. The parentheses around the moved message matter: with braces, nlohmann's JSON may wrap
    // the value in an array.
    explicit ServerResponse(std::string type, nlohmann::ordered_json msg = {})
        : Event(std::move(type)), message(std::move(msg)) {}

    // Once a reading is cached, later changes to this JSON do not show in as() for that type.
    nlohmann::ordered_json message;

    // The message read as T by T::parse, on the first ask; later asks get the same value. A bad
    // message is logged by the parse, so only where someone acts on it.
    template <typename T>
    const T& as() const {
        // The method is const, so parse receives a const message and cannot strip it. Asking for
        // another T replaces the cached value, which ends every reference given out for the old
        // one and means a fresh parse if the old type is asked for again. T must be one of the
        // types listed in Parsed, or this does not compile.
        if (!std::holds_alternative<T>(parsed_)) parsed_ = T::parse(message);
        // Cannot throw, because T is the active alternative by now. The reference points into the
        // event and must not outlive it.
        return std::get<T>(parsed_);
    }
    // The same value moved out, for the one command that acts on it and keeps what it holds. A
    // type whose parse takes an rvalue takes the player records over, leaving the message without
    // them; an ask after this reads the message again.
    template <typename T>
    T take() {
        // With no cached T the value goes straight to the caller and is not stored, and a cached
        // reading of some other type stays in place.
        if (!std::holds_alternative<T>(parsed_)) return T::parse(std::move(message));
        // On this path the JSON was read through as() and is still whole. For example,
        // as<AuthMsg>() followed by take<AuthMsg>() parses once and leaves the player records in
        // the message.
        T out = std::move(std::get<T>(parsed_));
        // A moved-from T would still count as present, and the next as() would return its emptied
        // remains. Clearing the cache makes that ask parse the message again.
        parsed_ = std::monostate{};
        return out;
    }

    // Routed, with a command or without.
    static constexpr std::string_view AUTHORIZATION = "authorization";
    static constexpr std::string_view JOIN_ROOM = "joinRoom";
    static constexpr std::string_view JOIN_GAME = "joinGame";
    static constexpr std::string_view JOIN_FRIEND_GAME = "joinFriendGame";
    static constexpr std::string_view CREATE_GAME = "createGame";
    static constexpr std::string_view GET_GAMES = "getGames";
    static constexpr std::string_view LEAVE_GAME = "leaveGame";
    // This is the "playerStartGame" operation; GAME_STARTED below is the separate
    // "playerGameStarted".
    static constexpr std::string_view START_GAME = "playerStartGame";
    static constexpr std::string_view GET_CHIPS = "getChips";
    // The text is "iSit", distinct from "playerSit" under PLAYER_SIT, so the two can be routed to
    // different commands.
    static constexpr std::string_view SIT_SUCCESSFUL = "iSit";
    // Written with a capital B, unlike ViewKeys::LEADERBOARD. Matching is by exact text, so the
    // two are not interchangeable.
    static constexpr std::string_view LEADERBOARD = "leaderBoard";
    static constexpr std::string_view SEND_GIFT = "sendGift";
    static constexpr std::string_view FRIEND_FEED = "friendFeed";
    static constexpr std::string_view COMPLAIN = "complain";
    static constexpr std::string_view FRIEND_REQUEST = "friendRequest";
    static constexpr std::string_view ADD_FRIEND = "addFriend";
    static constexpr std::string_view DELETE_FRIEND = "deleteFriend";
    static constexpr std::string_view UPDATE_SETTINGS = "updateSettings";
    static constexpr std::string_view TAKE_TILE = "takeTile";
    static constexpr std::string_view THROW_TILE = "throwTile";
    static constexpr std::string_view GAME_CHAT = "gameChat";
    static constexpr std::string_view DOUBLE = "double";
    static constexpr std::string_view GAME_COMPLETE = "gameComplete";
    static constexpr std::string_view GOSTERGE = "gosterge";
    static constexpr std::string_view PLAYER_CAME = "playerCame";
    static constexpr std::string_view PLAYER_LEAVE = "playerLeave";
    static constexpr std::string_view GAME_STARTED = "playerGameStarted";
    static constexpr std::string_view PLAYER_SIT = "playerSit";
    static constexpr std::string_view PLAYER_STAND = "playerStand";
    static constexpr std::string_view RECV_GIFT = "recvGift";
    static constexpr std::string_view PLAYER_STATUS_CHANGED = "playerStatusChanged";
    static constexpr std::string_view AUTO_MUTE_USER = "autoMuteUser";
    static constexpr std::string_view RECONNECT = "reconnect";
    static constexpr std::string_view CHECK_USER = "checkUser";
    static constexpr std::string_view REGISTER_USER = "registerUser";
    static constexpr std::string_view RATE_APP = "rateApp";
    static constexpr std::string_view CREATE_MOBILE_ORDER = "createMobileOrder";
    static constexpr std::string_view VERIFY_ANDROID_PURCHASE = "verifyAndroidPurchase";
    static constexpr std::string_view VERIFY_IOS_PURCHASE = "verifyIOSPurchase";
    static constexpr std::string_view JOIN_CONTEST = "joinContest";
    static constexpr std::string_view NOW_PLAYING = "nowPlaying";
    static constexpr std::string_view HAPPY_HOUR = "happyHour";
    static constexpr std::string_view UPDATE_CITY = "updateCity";
    static constexpr std::string_view WEEKLY_LIST = "weeklyList";
    static constexpr std::string_view CITY_TOP_LEADERBOARD = "cityTopLeaderboard";
    // The text says "Leaders" where the constant says WINNERS; the text is what a message type has
    // to match.
    static constexpr std::string_view GET_CITY_WINNERS = "getCityLeaders";
    static constexpr std::string_view FRIEND_FEED_ACTION = "friendFeedAction";
    static constexpr std::string_view BANNED_FOR_MULTIPLE_ROUNDS = "bannedForMultipleRounds";
    static constexpr std::string_view ADD_TO_BLACKLIST = "addToBlacklist";
    static constexpr std::string_view REMOVE_FROM_BLACKLIST = "removeFromBlacklist";
    static constexpr std::string_view RATE_PLAYER = "ratePlayer";
    static constexpr std::string_view STREAK = "streak";
    static constexpr std::string_view GET_ROOM_PLAYERS = "getRoomPlayers";
    static constexpr std::string_view INVITE_PLAYER_TO_GAME = "invitePlayerToGame";
    static constexpr std::string_view GAME_REQUEST = "gameRequest";
    static constexpr std::string_view PRIVATE_CHAT_ACTION = "privateChatAction";
    static constexpr std::string_view PRIVATE_CHAT_MESSAGE = "privateChatMessage";
    static constexpr std::string_view BUY_ITEM_WITH_FRIENDS = "buyItemWithFriends";
    static constexpr std::string_view CLAIM_REWARD = "claimReward";
    static constexpr std::string_view BUY_GIFT_CHIPS = "buyGiftChips";
    static constexpr std::string_view RECIEVE_GIFT_PRODUCT = "recieveGiftProduct";
    static constexpr std::string_view GET_SCRATCHER = "getScratcher";
    static constexpr std::string_view CLAIM_SCRATCHER = "claimScratcher";
    static constexpr std::string_view CLAIM_MYSTERY_CHIPS = "claimMysteryChips";
    static constexpr std::string_view CLAIM_PLAYER_INVITE_REWARD = "claimPlayerInviteReward";
    static constexpr std::string_view CLAIM_SHARE_REWARD = "claimShareReward";
    static constexpr std::string_view LUCKY_BONUS = "luckyBonus";
    static constexpr std::string_view FORCE_CLOSE = "forceClose";

    // Declared; nothing raises them.
    static constexpr std::string_view GET_INVENTORY = "getInventory";
    static constexpr std::string_view BUY_ITEM = "buyItem";
    static constexpr std::string_view COMPLAINT_ANNOUNCE = "complaintAnnounce";
    static constexpr std::string_view GET_GAME_HISTORY = "getGameHistory";
    static constexpr std::string_view PAUSE_ALL = "pauseAll";
    static constexpr std::string_view GET_VELMOR_CHIPS = "getVelmorChips";
    static constexpr std::string_view VELMOR_START_GAME = "velmorStartGame";
    static constexpr std::string_view VELMOR_LEADERBOARD = "velmorLeaderboard";
    static constexpr std::string_view CHIP_TRANSFERED = "chipTransfered";
    static constexpr std::string_view CAMPAIGN_STATUS = "campaignStatus";
    static constexpr std::string_view CLAIM_ANNUAL_REWARD = "claimAnnualReward";

private:
    using Parsed =
        std::variant<std::monostate, ResultMsg, CreateGameMsg, JoinGameMsg, SitMsg, PlayerSitMsg, PlayerCameMsg,
                     PlayerStandMsg, PlayerLeftMsg, GameStartedMsg, TakeTileMsg, ThrowTileMsg, GameCompleteMsg,
                     DoubleMsg, GostergeMsg, ReconnectMsg, AuthMsg, JoinRoomMsg, GetGamesMsg, GetChipsMsg, ChatMsg,
                     FriendMsg, PlayerStatusMsg, SendGiftMsg, RateAppMsg, UpdateSettingsMsg, StoreOrderMsg>;
    // std::monostate comes first so that a new event starts as "not read yet". With a message type
    // in that place, as() for it would find a default value present and never parse. The field is
    // mutable because as() fills it from a const method, so even const use of one event from two
    // threads needs a lock. A new message type must be added to the list before as() or take()
    // accepts it.
    mutable Parsed parsed_;
};

}  // namespace okey
