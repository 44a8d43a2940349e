#pragma once

namespace okey {

// Bits of the player's settings mask, which the server keeps for the account.
class Settings {
public:
    Settings() = delete;

    static constexpr int SOUNDS = 8;
    static constexpr int VIBRATION = 4;
    static constexpr int GAME_REQUESTS = 2;
    static constexpr int FRIEND_REQUESTS = 1;
    // Applied when the authorisation reply carries no mask: everything on.
    static constexpr int DEFAULT_MASK = 15;
};

}  // namespace okey
