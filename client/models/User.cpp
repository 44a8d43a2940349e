/*
 * Stores the player's values and passes changes on to the places that keep copies. Events are
 * raised last, so a listener that reads back sees the new value everywhere.
 */
#include "models/User.h"

#include "events/PostEvent.h"
#include "models/Experience.h"
#include "models/UserFriends.h"
#include "models/UserInfo.h"
#include "net/JsonRead.h"
#include "platform/mvc/EventBus.h"

namespace okey {

void User::raise(const char* type) { injector_.get<platform::mvc::EventBus>().raise<PostEvent>(type); }

void User::setChips(double chips) {
    chips_ = chips;
    UserInfo::myChips = chips;
    // Updates the friend list only if it has already been made.
    if (injector_.isMade<UserFriends>()) {
        for (const auto& f : injector_.get<UserFriends>().friends())
            if (f->self) f->chips = chips;
    }
    raise(PostEvent::CHIPS_UPDATED);
}

void User::setStatus(int status) {
    status_ = status;
    isAdmin = status == 2 || status == 3 || status == 4;
}

void User::setLeaderboard(Json rows) {
    leaderboard_ = std::move(rows);
    raise(PostEvent::LEADERBOARD_FETCHED);
}

// The highest level whose requirement is met wins: with requirements 0, 100 and 250, an xp of 120
// gives level 1. With no table or no match, the old level stays.
void User::setXp(double xp) {
    xp_ = xp;
    if (!Experience::levels.is_array()) return;
    const auto& levels = Experience::levels;
    for (std::size_t i = levels.size(); i-- > 0;) {
        auto required = json::number(levels[i], "xpRequired");
        if (required && xp >= *required) {
            level_ = static_cast<int>(i);
            return;
        }
    }
}

}  // namespace okey
