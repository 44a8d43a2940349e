/*
 * Has the welcome view build its content when the mediator is registered.
 */
#pragma once
#include "platform/mvc/Mediator.h"
#include "views/welcome/VWelcome.h"

namespace okey {

class VWelcomeMediator : public platform::mvc::MediatorFor<VWelcome> {
public:
    void onRegister() override { view().onRegister(); }
};

}  // namespace okey
