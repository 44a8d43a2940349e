#pragma once
#include "platform/mvc/Mediator.h"
#include "views/sample/SampleUI.h"

namespace okey {

// The test page's garbage collection and the statistics switch.
class SampleUIMediator : public platform::mvc::MediatorFor<SampleUI> {
public:
    void onRegister() override;
};

}  // namespace okey
