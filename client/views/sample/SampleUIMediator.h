#pragma once
#include "platform/mvc/Mediator.h"
#include "views/sample/SampleUI.h"

namespace okey {

class SampleUIMediator : public platform::mvc::MediatorFor<SampleUI> {};

}  // namespace okey
