#pragma once
// The server's answer to the player's rating ("oac").
#include "events/ServerResponse.h"
#include "platform/mvc/Command.h"

namespace okey {

class RateAppRespCmd : public platform::mvc::CommandFor<ServerResponse> {
public:
    void execute() override;
};

}  // namespace okey
