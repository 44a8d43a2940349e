#pragma once
// "playerSit" ("cad"): another player sat down.
#include "events/ServerResponse.h"
#include "platform/mvc/Command.h"

namespace okey {

class PlayerSitRespCmd : public platform::mvc::CommandFor<ServerResponse> {
public:
    void execute() override;
};

}  // namespace okey
