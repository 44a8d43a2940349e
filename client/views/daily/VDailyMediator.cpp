/*
 * Passes the user's daily values and the bonus table to the popup, and on removal requests the
 * chips and sets the reminder.
 */
#include "views/daily/VDailyMediator.h"

#include "models/ServiceManager.h"
#include "models/User.h"
#include "utils/DailyBonusUtils.h"
#include "utils/LocalNotifications.h"

namespace okey {

void VDailyMediator::onRegister() {
    const auto& user = inject<User>();
    // Stands in for an absent bonus table; the popup then shows no day amounts.
    static const std::vector<double> none;
    view().onRegister(user.dailyDay, user.friendCount,
                      DailyBonusUtils::DAILY_BONUSES ? *DailyBonusUtils::DAILY_BONUSES : none,
                      DailyBonusUtils::DAILY_FRIEND_BONUS);
}

void VDailyMediator::onRemove() {
    view().onRemove();
    inject<ServiceManager>().getChips();
    LocalNotifications::instance().dailyBonus();
}

}  // namespace okey
