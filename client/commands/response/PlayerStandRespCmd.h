#pragma once
// "playerStand" ("cae"): a player stood up and stays to watch.
#include "events/ServerResponse.h"
#include "platform/mvc/Command.h"

namespace okey {

class PlayerStandRespCmd : public platform::mvc::CommandFor<ServerResponse> {
public:
    void execute() override;
};

}  // namespace okey
