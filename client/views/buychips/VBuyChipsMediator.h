#pragma once
#include "platform/mvc/Mediator.h"
#include "views/buychips/VBuyChips.h"

namespace okey {

// The back key slides the store away and goes no further.
class VBuyChipsMediator : public platform::mvc::MediatorFor<VBuyChips> {
public:
    void onRegister() override;
};

}  // namespace okey
