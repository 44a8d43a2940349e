#pragma once
// "playerStartGame" ("aah"): the reply to the start request; the hand itself comes as "cac".
#include "events/ServerResponse.h"
#include "platform/mvc/Command.h"

namespace okey {

class StartGameRespCmd : public platform::mvc::CommandFor<ServerResponse> {
public:
    void execute() override;
};

}  // namespace okey
