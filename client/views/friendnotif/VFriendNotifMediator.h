#pragma once
#include "platform/mvc/Mediator.h"
#include "views/friendnotif/VFriendNotif.h"

namespace okey {

// Shows the item the banner opened with, queues the items that come while it is open, and sends
// the join request of "Katıl".
class VFriendNotifMediator : public platform::mvc::MediatorFor<VFriendNotif> {
public:
    void onRegister() override;
    void onRemove() override;
};

}  // namespace okey
