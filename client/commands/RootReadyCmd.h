#pragma once
// Start-up, last step: the theme, black stages, the network watch, the UI kit, the login screen.
#include "events/AppEvent.h"
#include "platform/mvc/Command.h"

namespace okey {

class RootReadyCmd : public platform::mvc::CommandFor<AppEvent> {
public:
    void execute() override;
};

}  // namespace okey
