/*
 * Gives each screen a text key; the 24 texts all differ, so a key stands for one screen.
 */
#pragma once

namespace okey {

// The keys by which screens are opened and closed, in the order the view manager maps them.
class ViewKeys {
public:
    ViewKeys() = delete;

    // These are char pointers, and == between two of them compares addresses. Compare through
    // std::string or std::string_view to compare the text.
    static constexpr const char* SAMPLE = "sample";
    static constexpr const char* ROOM_LIST = "roomList";
    static constexpr const char* GAME_LIST = "gameList";
    static constexpr const char* GAME = "game";
    static constexpr const char* FOOTER = "footer";
    static constexpr const char* LOGIN = "login";
    static constexpr const char* STARTUP = "startup";
    static constexpr const char* DIALOG = "dialog";
    static constexpr const char* CREATE_GAME = "createGame";
    static constexpr const char* BUY_CHIPS = "buyChips";
    static constexpr const char* PROFILE = "profile";
    static constexpr const char* DAILY = "daily";
    static constexpr const char* CHAT = "chat";
    static constexpr const char* SETTINGS = "settings";
    // The same text is also a ServerResponse type, as is "reconnect", and "networkLost" is also an
    // AppEvent type. Screen keys and event types must therefore not be mixed in one lookup.
    static constexpr const char* FRIEND_REQUEST = "friendRequest";
    static constexpr const char* RECONNECT = "reconnect";
    static constexpr const char* NETWORK_LOST = "networkLost";
    static constexpr const char* FRIEND_NOTIF = "friendNotif";
    static constexpr const char* WELCOME = "welcome";
    static constexpr const char* LEADERBOARD = "leaderboard";
    static constexpr const char* LOADER = "loader";
    static constexpr const char* BUG_REPORT = "bugReport";
    static constexpr const char* RATE_US = "rateUs";
    static constexpr const char* FRIEND_LIST = "friendList";
};

}  // namespace okey
