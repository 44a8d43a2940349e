#pragma once
// Whether a hand is running and the player holds a seat, as the player record keeps them.
// The rack reads them through here; the app points both at the player record when it starts.
#include <functional>

namespace okey {

class HandStatus {
public:
    static inline std::function<bool()> gameIsActive = [] { return false; };
    static inline std::function<bool()> onTable = [] { return false; };

    static bool active() { return gameIsActive && gameIsActive(); }
    static bool seated() { return onTable && onTable(); }
    static void reset() {
        gameIsActive = [] { return false; };
        onTable = [] { return false; };
    }
};

}  // namespace okey
