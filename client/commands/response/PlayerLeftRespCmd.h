#pragma once
// "playerLeave" ("cab"): a player or a spectator left.
#include "events/ServerResponse.h"
#include "platform/mvc/Command.h"

namespace okey {

class PlayerLeftRespCmd : public platform::mvc::CommandFor<ServerResponse> {
public:
    void execute() override;
};

}  // namespace okey
