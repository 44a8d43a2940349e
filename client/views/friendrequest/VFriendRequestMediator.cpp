/*
 * Opens the friend request dialog with its params and sends an acceptance to the service.
 */
#include "views/friendrequest/VFriendRequestMediator.h"

#include "models/ServiceManager.h"

namespace okey {

void VFriendRequestMediator::onRegister() {
    connect(view().acceptSignal, [this](const std::string& uid) { inject<ServiceManager>().acceptFriendRequest(uid); });
    // Stays empty when the view has no such params; accepting then emits nothing.
    FriendRequestParams p;
    if (const auto* given = view().paramsAs<FriendRequestParams>()) p = *given;
    view().onRegister(p.name, p.uid);
}

void VFriendRequestMediator::onRemove() { view().onRemove(); }

}  // namespace okey
