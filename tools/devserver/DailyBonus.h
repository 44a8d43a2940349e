#pragma once
// The daily bonus of a sign-in: a series of days per account (the first sign-in of a calendar
// day moves it on, the next day continues it, a missed day starts it over), the day's amount
// plus a bonus per friend credited at once, and the fields the sign-in reply carries.
#include "Protocol.h"

namespace okey::devserver {

struct Account;
struct Config;

class DailyBonus {
public:
    static constexpr double COSTS[] = {1000, 2000, 3000, 4000, 5000};  // day 5 stands for every later day
    static constexpr double PER_FRIEND = 25;

    // Pays the bonus of `today` (days since the epoch) if this sign-in earns one, and returns the
    // reply's "daily" object; its "day" is 0 when nothing was paid. `offeredDay` above 0 offers
    // that day at every sign-in, below 0 none.
    static Json signIn(Account& a, long today, int offeredDay, int friendCount);
    // Today on the server's calendar.
    static long today();
};

}  // namespace okey::devserver
