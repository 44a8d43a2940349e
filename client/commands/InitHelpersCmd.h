#pragma once
// Start-up: the tile sizes.
#include "events/AppEvent.h"
#include "platform/mvc/Command.h"

namespace okey {

class InitHelpersCmd : public platform::mvc::CommandFor<AppEvent> {
public:
    void execute() override;
};

}  // namespace okey
