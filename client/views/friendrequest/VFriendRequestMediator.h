#pragma once
#include "platform/mvc/Mediator.h"
#include "views/friendrequest/VFriendRequest.h"

namespace okey {

// Shows the request the dialog was opened with; "Kabul Et" sends the acceptance. The back key
// does nothing here: only the two buttons close the dialog.
class VFriendRequestMediator : public platform::mvc::MediatorFor<VFriendRequest> {
public:
    void onRegister() override;
    void onRemove() override;
};

}  // namespace okey
