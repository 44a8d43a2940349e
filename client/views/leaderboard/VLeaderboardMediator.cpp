#include "views/leaderboard/VLeaderboardMediator.h"

#include <string>
#include <vector>

#include "constants/ViewKeys.h"
#include "events/PostEvent.h"
#include "models/ServiceManager.h"
#include "models/User.h"
#include "models/UserFriends.h"
#include "utils/ViewManager.h"

namespace okey {

void VLeaderboardMediator::onRegister() {
    view().onRegister(inject<UserFriends>().getFriendLeaderboard());
    // The page the footer named, then the footer, close beneath the panel once it is up.
    std::vector<std::string> hide;
    if (const auto* page = view().paramsAs<std::string>(); page && !page->empty()) hide.push_back(*page);
    hide.emplace_back(ViewKeys::FOOTER);
    ViewManager::instance().animateFromBottom(view(), hide);
    listen(PostEvent::LEADERBOARD_FETCHED,
           [this](platform::mvc::Event&) { view().updateLeaderboard(inject<User>().leaderboard()); });
    inject<ServiceManager>().getLeaderboard();
}

void VLeaderboardMediator::onRemove() { view().onRemove(); }

}  // namespace okey
