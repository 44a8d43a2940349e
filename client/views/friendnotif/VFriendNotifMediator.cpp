/*
 * Subscribes to the feed event and the join signal before the view shows its opening item; an
 * event or a parameter that carries no FeedItem is ignored.
 */
#include "views/friendnotif/VFriendNotifMediator.h"

#include "events/PostEvent.h"
#include "models/ServiceManager.h"

namespace okey {

void VFriendNotifMediator::onRegister() {
    listenAs<PostEvent>(PostEvent::FRIEND_FEED_CAME, [this](PostEvent& e) {
        if (const auto* item = e.payload<FeedItem>()) view().addToQueue(*item);
    });
    connect(view().joinSignal, [this](const std::string& uid) { inject<ServiceManager>().joinFriendsGame(uid); });
    if (const auto* item = view().paramsAs<FeedItem>()) view().onRegister(*item);
}

void VFriendNotifMediator::onRemove() { view().onRemove(); }

}  // namespace okey
