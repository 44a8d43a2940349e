#pragma once
// Start-up: the analytics step, which has nothing to start.
#include "events/AppEvent.h"
#include "platform/mvc/Command.h"

namespace okey {

class InitAnalyticsCmd : public platform::mvc::CommandFor<AppEvent> {
public:
    void execute() override;
};

}  // namespace okey
