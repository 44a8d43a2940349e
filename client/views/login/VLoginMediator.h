#pragma once
#include "platform/mvc/Mediator.h"
#include "views/login/VLogin.h"

namespace okey {

// Shows the sign-in's progress and the network on the login screen and starts the sign-in.
class VLoginMediator : public platform::mvc::MediatorFor<VLogin> {
public:
    void onRegister() override;

private:
    void guestLogin();
};

}  // namespace okey
