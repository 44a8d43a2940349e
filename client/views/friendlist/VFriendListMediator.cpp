/*
 * Joins the friend panel to the account's friend lists and to the service that joins a game.
 */
#include "views/friendlist/VFriendListMediator.h"

#include "events/PostEvent.h"
#include "models/ServiceManager.h"
#include "models/User.h"

namespace okey {

void VFriendListMediator::onRegister() {
    connect(view().joinFriendSignal, [this](const std::string& uid) { inject<ServiceManager>().joinFriendsGame(uid); });
    // Captured by reference below, so each status change reads the lists as they are then.
    auto& user = inject<User>();
    view().onRegister(user.onlines(), user.offlines());
    listen(PostEvent::FRIEND_STATUS_CHANGED,
           [this, &user](platform::mvc::Event&) { view().updateFriends(user.onlines(), user.offlines()); });
}

void VFriendListMediator::onRemove() { view().onRemove(); }

}  // namespace okey
