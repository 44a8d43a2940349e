#pragma once
// What models and commands tell the screens. The payload depends on the type: a record, a text,
// a number or a flag, one of the alternatives of Payload; listeners read it with payload<T>().
#include <string>
#include <utility>
#include <variant>

#include <nlohmann/json.hpp>

#include "objects/ChatMessage.h"
#include "objects/FeedItem.h"
#include "objects/GameEndedInfo.h"
#include "objects/GiftSent.h"
#include "objects/GostergeInfo.h"
#include "objects/TablePlayer.h"
#include "platform/mvc/Event.h"

namespace okey {

class PostEvent : public platform::mvc::Event {
public:
    // Sign-in, lobby and account.
    static constexpr const char* USER_AUTHORIZED = "userAuthorized";
    static constexpr const char* LOGIN_SHOWN = "loginShown";
    static constexpr const char* ROOMS_FETCHED = "roomsFetched";
    static constexpr const char* CHIPS_UPDATED = "chipsUpdated";
    static constexpr const char* RESTARTING_APP = "restartingApp";
    static constexpr const char* CONNECTION_RESTORED = "connectionRestored";
    static constexpr const char* LEFT_ROOM = "leftRoom";
    static constexpr const char* JOINED_ROOM = "joinedRoom";
    static constexpr const char* GAMES_FETCHED = "gamesFetched";
    static constexpr const char* LEADERBOARD_FETCHED = "leaderboardFetched";
    static constexpr const char* RATING_GIVEN = "ratingGiven";
    static constexpr const char* FRIEND_FEED_CAME = "friendFeedCame";
    static constexpr const char* FRIEND_STATUS_CHANGED = "friendStatusChanged";
    static constexpr const char* FRIEND_LIST_UPDATED = "friendListUpdated";
    static constexpr const char* CHAT_MESSAGE = "chatMessage";
    // The table and the hand.
    static constexpr const char* PLAYERS_CHANGED = "playersChanged";
    static constexpr const char* OWNER_CHANGED = "ownerChanged";
    static constexpr const char* CAN_START_GAME = "canStartGame";
    static constexpr const char* STILL_WAITING_PLAYERS = "stillWaitingPlayers";
    static constexpr const char* PLAYER_LEFT = "playerLeft";
    static constexpr const char* STAND = "stand";
    // Differs from ServerResponse::GAME_STARTED, whose text is "playerGameStarted": that one names
    // the server's message, this one the notice to the screens.
    static constexpr const char* GAME_STARTED = "gameStarted";
    // The text ends in a plural though the constant does not, so refer to it through the constant.
    static constexpr const char* GAME_STARTED_FOR_SPECTATOR = "gameStartedForSpectators";
    static constexpr const char* GAME_RESTORED = "gameRestored";
    static constexpr const char* TURN_CHANGED = "turnChanged";
    static constexpr const char* MY_TURN = "myTurn";
    static constexpr const char* TILE_TAKEN = "tileTaken";
    static constexpr const char* WENT_DOUBLE = "wentDouble";
    static constexpr const char* SHOW_GOSTERGE = "showGosterge";
    static constexpr const char* GAME_ENDED = "gameEnded";
    static constexpr const char* PLAYERS_LEFT_ME_ALONE = "playersLeftMeAlone";
    static constexpr const char* PLAYERS_LEFT_HIM_ALONE = "playersLeftHimAlon";
    static constexpr const char* SYSTEM_MESSAGE = "systemMessage";
    static constexpr const char* GIFT_SENT = "giftSent";
    // The chip store.
    static constexpr const char* IN_APP_PRODUCTS_LOADED = "inAppProductsLoaded";
    static constexpr const char* IN_APP_PURCHASE_INITIATED = "inAppPurchaseInitiated";
    // Failure, success and cancelling are three separate types; a listener for this one alone does
    // not hear of a cancelled purchase.
    static constexpr const char* IN_APP_PURCHASE_FAILED = "inAppPurchaseFailed";
    static constexpr const char* IN_APP_PURCHASE_SUCCESSFUL = "inAppPurchaseSuccessful";
    static constexpr const char* IN_APP_PURCHASE_CANCELLED = "inAppPurchaseCancelled";
    // Raised, but nobody listens.
    static constexpr const char* RECONNECT_GAME_ENDED = "reconnectGameEnded";
    static constexpr const char* NO_TILES_LEFT = "noTilesLeft";
    static constexpr const char* SAT_ON_TABLE = "satOnTable";
    static constexpr const char* PLAYER_CHIP_CHANGED = "playerChipChanged";
    static constexpr const char* CLEAR_CHAT = "clearChat";
    static constexpr const char* SPECTATORS_CHANGED = "spectatorsChanged";
    static constexpr const char* PLAYER_JOINED = "playerJoined";
    static constexpr const char* FEEDBACK_SENT = "feedbackSent";
    // Kept as names only.
    static constexpr const char* FRIEND_ADDED = "friendAdded";
    static constexpr const char* FRIEND_DELETED = "friendDeleted";
    static constexpr const char* GETTING_FB_PROFILE = "gettingFbProfile";
    static constexpr const char* GETTING_FB_FRIENDS = "gettingFbFriends";
    static constexpr const char* OVERALL_RANK_CHANGED = "overallRankChanged";
    static constexpr const char* CITY_RANK_CHANGED = "cityRankChanged";
    static constexpr const char* IN_APP_PRODUCT_CONSUMED = "inAppProductConsumed";
    static constexpr const char* IN_APP_PRODUCT_CONSUME_FAILED = "inAppProductConsumeFailed";

    // Each type's payload: the seat of "playerLeft" and "wentDouble", the screen seat of
    // "tileTaken", the whole seconds left of "gameRestored" (int); the rebuild flag of
    // "playersChanged" (bool); the texts of "systemMessage"; the records of the others; the
    // reply's "result" of "feedbackSent" (JSON, passed on unread). None for the rest.
    using Payload = std::variant<std::monostate, bool, int, std::string, nlohmann::ordered_json, TablePlayer,
                                 GameEndedInfo, GostergeInfo, ChatMessage, GiftSent, FeedItem>;

    explicit PostEvent(std::string type, Payload args = {}) : Event(std::move(type)), args(std::move(args)) {}

    // The payload when it is a T; null otherwise.
    template <typename T>
    const T* payload() const {
        return std::get_if<T>(&args);
    }

    Payload args;
};

}  // namespace okey
