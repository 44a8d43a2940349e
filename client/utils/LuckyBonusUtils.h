#pragma once

namespace okey {

// The lucky bonus as the authorisation reply announces it; unknown until init.
class LuckyBonusUtils {
public:
    LuckyBonusUtils() = delete;

    // time: when it became available (ms since the epoch); interval in ms.
    static void init(double time, double interval, double reward, double perFriend);

    inline static double time = 0;
    inline static double interval = 0;
    inline static double reward = 0;
    inline static double perFriend = 0;
    inline static bool known = false;

    static void reset();  // for tests
};

}  // namespace okey
