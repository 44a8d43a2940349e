#pragma once
#include "platform/mvc/Mediator.h"
#include "views/dialog/VDialog.h"

namespace okey {

// Fills the dialog from its params; the back key closes it without a callback.
class VDialogMediator : public platform::mvc::MediatorFor<VDialog> {
public:
    void onRegister() override;
    void onRemove() override;
};

}  // namespace okey
