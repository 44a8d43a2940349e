/*
 * Gives the effect sounds one shared spelling for callers of SoundManager::playSound(). Each value
 * has to match a key the sound service has, because playSound() returns without a log line on an
 * unknown one, so a misspelt value would show only as silence.
 */
#pragma once

namespace okey {

// Names of the effect sounds in the audio assets.
class SoundList {
public:
    SoundList() = delete;

    static constexpr const char* ADD_CHIPS = "add_chips";
    static constexpr const char* BALLOON = "balloon";
    static constexpr const char* CHEST = "chest";
    static constexpr const char* CLICK = "click";
    static constexpr const char* FRIEND_NOTIF = "friend_notif";
    static constexpr const char* GAME_STARTED = "game_started";
    static constexpr const char* PLAYER_SIT = "player_sit";
    static constexpr const char* SELECT = "select";
    static constexpr const char* SEND_GIFT = "send_gift";
    static constexpr const char* TAKE_TILE = "take_tile";
    static constexpr const char* THROW_TILE = "throw_tile";
    static constexpr const char* TURN_CAME = "turn_came";
    static constexpr const char* WIN_GAME = "win_game";
};

}  // namespace okey
