#pragma once
// "networkLost": opens the network-lost overlay unless it is open already.
#include "events/AppEvent.h"
#include "platform/mvc/Command.h"

namespace okey {

class NetworkLostCmd : public platform::mvc::CommandFor<AppEvent> {
public:
    void execute() override;
};

}  // namespace okey
