#pragma once
// "leaveGame" ("aag"): the reply to the leave request, or the server removing the player.
#include "events/ServerResponse.h"
#include "platform/mvc/Command.h"

namespace okey {

class LeaveGameRespCmd : public platform::mvc::CommandFor<ServerResponse> {
public:
    void execute() override;
};

}  // namespace okey
