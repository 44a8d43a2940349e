#pragma once
// How a hand was finished, as the end-of-hand panel tells it: its background, its line for the
// winner on this device and for anyone else, and the sound the winner hears.
#include <cstddef>

namespace okey {

class EndingType {
public:
    EndingType() = delete;

    static constexpr int NORMAL = 0;
    static constexpr int OKEY = 1;    // the pot won by throwing the okey
    static constexpr int DOUBLE = 2;  // the pot won after going double

    struct Look {
        const char* background;
        const char* mine;   // the winner is the player
        const char* other;  // another winner
        const char* sound;  // played only for the winner
    };
    static constexpr Look LOOKS[] = {
        {"ending_anim_bg", "Eli Bitirdiniz!", "Eli Bitirdi.", "win_game"},
        {"ending_anim_bg_risky", "Okey Atarak Bittiniz!", "Okey Atarak Bitti!", "chest"},
        {"ending_anim_bg_risky", "Çiftten Bittiniz!", "Çiftten Bitti!", "chest"},
    };
    static constexpr bool valid(int type) { return type >= NORMAL && type <= DOUBLE; }
    // An unknown type reads as a plain finish.
    static constexpr const Look& look(int type) { return LOOKS[valid(type) ? static_cast<std::size_t>(type) : 0]; }
};

}  // namespace okey
