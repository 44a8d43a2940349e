#pragma once
// The tables of a room ("getGames"); stored whatever the result says.
#include "events/ServerResponse.h"
#include "platform/mvc/Command.h"

namespace okey {

class GetGamesRespCmd : public platform::mvc::CommandFor<ServerResponse> {
public:
    void execute() override;
};

}  // namespace okey
