/*
 * Works out which day of the series a sign-in earns, credits the account and builds the reply; a
 * second sign-in on the same day leaves day at 0.
 */
#include "DailyBonus.h"

#include <algorithm>
#include <chrono>

#include "World.h"

namespace okey::devserver {

Json DailyBonus::signIn(Account& a, long today, int offeredDay, int friendCount) {
    int day = 0;
    if (offeredDay < 0) day = 0;
    else if (offeredDay > 0) day = offeredDay;
    else if (a.lastDaily != today) day = a.lastDaily == today - 1 ? a.dailyDay + 1 : 1;
    if (day > 0) {
        a.dailyDay = day;
        a.lastDaily = today;
        // Day 7 with 2 friends reads COSTS[4] and pays 5000 + 50 = 5050.
        a.chips += COSTS[std::min(day, 5) - 1] + friendCount * PER_FRIEND;
        a.maxChips = std::max(a.maxChips, a.chips);
    }
    Json costs = Json::array();
    for (double c : COSTS) costs.push_back(c);
    return {{"costs", costs}, {"perFriend", PER_FRIEND}, {"friendCount", friendCount}, {"day", day}};
}

long DailyBonus::today() {
    using namespace std::chrono;
    return static_cast<long>(floor<days>(system_clock::now()).time_since_epoch().count());
}

}  // namespace okey::devserver
