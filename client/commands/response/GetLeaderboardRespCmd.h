#pragma once
// The chip leaders ("leaderBoard"): stored in the account as they came, whatever the result.
#include "events/ServerResponse.h"
#include "platform/mvc/Command.h"

namespace okey {

class GetLeaderboardRespCmd : public platform::mvc::CommandFor<ServerResponse> {
public:
    void execute() override;
};

}  // namespace okey
