#pragma once
#include "platform/mvc/Mediator.h"
#include "views/creategame/VCreateGame.h"

namespace okey {

// Prepares the popup from the current room and sends the create request, closing at once.
class VCreateGameMediator : public platform::mvc::MediatorFor<VCreateGame> {
public:
    void onRegister() override;
    void onRemove() override;
};

}  // namespace okey
