#pragma once
// "canConnect": connects, or on a standing connection authorises again without reconnecting.
#include "events/AppEvent.h"
#include "platform/mvc/Command.h"

namespace okey {

class TryConnectingCmd : public platform::mvc::CommandFor<AppEvent> {
public:
    void execute() override;
};

}  // namespace okey
