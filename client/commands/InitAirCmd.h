#pragma once
// Start-up: the app version from the host, and the screen kept awake for a while.
#include "events/AppEvent.h"
#include "platform/mvc/Command.h"

namespace okey {

class InitAirCmd : public platform::mvc::CommandFor<AppEvent> {
public:
    void execute() override;
};

}  // namespace okey
