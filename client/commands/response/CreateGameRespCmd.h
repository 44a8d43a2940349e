#pragma once
// "createGame" ("aae"): the reply to the create-table request.
#include "events/ServerResponse.h"
#include "platform/mvc/Command.h"

namespace okey {

class CreateGameRespCmd : public platform::mvc::CommandFor<ServerResponse> {
public:
    void execute() override;
};

}  // namespace okey
