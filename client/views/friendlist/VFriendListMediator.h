#pragma once
#include "platform/mvc/Mediator.h"
#include "views/friendlist/VFriendList.h"

namespace okey {

// Fills the panel from the account's friend lists, rebuilds it on every status change, and sends
// the join request of a friend's table.
class VFriendListMediator : public platform::mvc::MediatorFor<VFriendList> {
public:
    void onRegister() override;
    void onRemove() override;
};

}  // namespace okey
