/*
 * Keeps the daily amounts and the friend bonus in static members that init fills and bonusOfDay
 * reads.
 */
#include "utils/DailyBonusUtils.h"

#include <algorithm>

#include "net/JsonRead.h"
#include "utils/TextUtils.h"

namespace okey {

void DailyBonusUtils::init(const nlohmann::ordered_json& daily) {
    if (const auto* costs = json::array(daily, "costs")) {
        std::vector<double> amounts;
        // An entry that is not a number counts as 0 instead of being skipped, so later days keep
        // their positions.
        for (const auto& c : *costs) amounts.push_back(json::asNumber(c).value_or(0));
        DAILY_BONUSES = std::move(amounts);
    }
    if (auto per = json::number(daily, "perFriend")) DAILY_FRIEND_BONUS = TextUtils::wholeInt32(*per);
}

double DailyBonusUtils::bonusOfDay(int day) {
    if (!DAILY_BONUSES || day < 1) return 0;
    // Day 7 reads index 4; with only three amounts, day 4 gives 0.
    const auto i = static_cast<std::size_t>(std::min(day, 5) - 1);
    return i < DAILY_BONUSES->size() ? (*DAILY_BONUSES)[i] : 0;
}

void DailyBonusUtils::reset() {
    DAILY_BONUSES.reset();
    DAILY_FRIEND_BONUS = DEFAULT_FRIEND_BONUS;
}

}  // namespace okey
