#pragma once
// The daily series' amounts and the bonus per friend, as the last sign-in that carried them said.
#include <cstdint>
#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

namespace okey {

class DailyBonusUtils {
public:
    DailyBonusUtils() = delete;

    static constexpr std::int32_t DEFAULT_FRIEND_BONUS = 25;

    // By day, the first for day 1; none until a sign-in carries them.
    inline static std::optional<std::vector<double>> DAILY_BONUSES;
    inline static std::int32_t DAILY_FRIEND_BONUS = DEFAULT_FRIEND_BONUS;

    // From the sign-in's "daily": "costs" and "perFriend" (a fraction is cut); a missing or
    // ill-typed field leaves its value as it was.
    static void init(const nlohmann::ordered_json& daily);
    // The amount of a day of the series, the fifth standing for every later day; 0 when the
    // list lacks it.
    static double bonusOfDay(int day);

    static void reset();  // for tests
};

}  // namespace okey
