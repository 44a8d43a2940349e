#pragma once
// The server messages of sign-in, the lobby, the friends and the store as plain values, each read
// once by its parse function. Scalars are checked here (whole numbers in range, text ids); the
// lists that a model keeps as the server sent them (rooms, the roster, levels, gifts, the
// blacklist, the table list) ride along whole for that model to read.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "net/TableMessages.h"
#include "objects/GiftSent.h"

namespace okey {

// "aaa": the sign-in reply.
struct AuthMsg {
    static constexpr int ALL_SETTINGS = 15;
    struct Lucky {
        double time = 0, interval = 0, reward = 0, perFriend = 0;
    };
    ResultCode result;
    // On success (and muted):
    std::optional<nlohmann::ordered_json> rooms;
    double userCount = 0;
    bool hasStatus = false;  // the models are filled only with a "status" object
    std::optional<double> chips;
    std::optional<int> status;
    std::optional<nlohmann::ordered_json> roster, levels, daily, gifts, blacklist, versions;
    int settings = ALL_SETTINGS;
    std::optional<int> cityId;
    std::optional<double> xp;
    std::optional<int> friendCount, dailyDay;
    std::optional<Lucky> lucky;
    std::optional<std::vector<std::string>> productIds;
    int rating = -1;
    // On a ban:
    std::optional<std::string> till;
    std::optional<int> banStatus;
    static AuthMsg parse(const nlohmann::ordered_json& m);
};

// "aab": joining a room.
struct JoinRoomMsg {
    ResultCode result;
    double roomCost = 0;
    static JoinRoomMsg parse(const nlohmann::ordered_json& m);
};

// "aaf": the room's tables.
struct GetGamesMsg {
    std::optional<nlohmann::ordered_json> gameList;  // a list, or none
    bool badList = false;                            // sent, but not a list
    std::optional<double> waitingCount, playingCount;
    static GetGamesMsg parse(const nlohmann::ordered_json& m);
};

// "aak": the chip count.
struct GetChipsMsg {
    std::optional<double> chips;
    static GetChipsMsg parse(const nlohmann::ordered_json& m);
};

// "bac": a chat line at the table.
struct ChatMsg {
    ResultCode result;
    std::string text;  // "" when absent
    std::optional<std::int64_t> senderPos;
    std::string senderName;
    std::string senderUid;
    static ChatMsg parse(const nlohmann::ordered_json& m);
};

// "abk", "abl", "abm", "cag" of the friends: result where one is sent, and the friend's id.
struct FriendMsg {
    bool hasResult = false;  // "result" is there, whatever its value
    ResultCode result;
    std::string resultText;  // the result as sent, for the log
    std::string uid;         // "" when absent
    std::string name;
    static FriendMsg parse(const nlohmann::ordered_json& m);
};

// "cag": a friend's status changed.
struct PlayerStatusMsg {
    std::string uid;
    std::optional<int> status;
    std::optional<int> roomId;
    std::optional<double> chips;
    static PlayerStatusMsg parse(const nlohmann::ordered_json& m);
};

// "aar": a gift was sent.
struct SendGiftMsg {
    ResultCode result;
    GiftSent gift;  // on result 0; the sender is filled by the command
    static SendGiftMsg parse(const nlohmann::ordered_json& m);
};

// "oac": the player's rating of the app.
struct RateAppMsg {
    ResultCode result;
    std::optional<int> rating;
    static RateAppMsg parse(const nlohmann::ordered_json& m);
};

// "aea": the settings mask.
struct UpdateSettingsMsg {
    ResultCode result;
    int mask = 0;
    static UpdateSettingsMsg parse(const nlohmann::ordered_json& m);
};

// "pua", "pub"/"pue": the store's order and proof answers.
struct StoreOrderMsg {
    ResultCode result;
    std::optional<std::string> orderId, productId, transId;  // text, or an integer as its decimal text
    static StoreOrderMsg parse(const nlohmann::ordered_json& m);
};

}  // namespace okey
