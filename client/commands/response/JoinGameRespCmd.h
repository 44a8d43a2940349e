#pragma once
// "joinGame" ("aac"): the reply to the join-table request.
#include "events/ServerResponse.h"
#include "platform/mvc/Command.h"

namespace okey {

class JoinGameRespCmd : public platform::mvc::CommandFor<ServerResponse> {
public:
    void execute() override;
};

}  // namespace okey
