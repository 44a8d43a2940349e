#pragma once
// Start-up: the device services, the store billing and the push registration.
#include "events/AppEvent.h"
#include "platform/mvc/Command.h"

namespace okey {

class InitNativeExtensionsCmd : public platform::mvc::CommandFor<AppEvent> {
public:
    void execute() override;
};

}  // namespace okey
