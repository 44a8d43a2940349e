/*
 * Connects the friend panel to the account's friend lists and to the service that joins a friend's
 * game.
 */
#include "views/friendlist/VFriendListMediator.h"

#include "events/PostEvent.h"
#include "models/ServiceManager.h"
#include "models/UserFriends.h"

namespace okey {

void VFriendListMediator::onRegister() {
    connect(view().joinFriendSignal, [this](const std::string& uid) { inject<ServiceManager>().joinFriendsGame(uid); });
    // The listener below keeps this reference, so the friends model has to outlive it.
    auto& friends = inject<UserFriends>();
    view().onRegister(friends.onlines(), friends.offlines());
    listen(PostEvent::FRIEND_STATUS_CHANGED,
           [this, &friends](platform::mvc::Event&) { view().updateFriends(friends.onlines(), friends.offlines()); });
}

void VFriendListMediator::onRemove() { view().onRemove(); }

}  // namespace okey
