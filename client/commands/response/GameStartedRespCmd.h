#pragma once
// "playerGameStarted" ("cac"): a hand was dealt.
#include "events/ServerResponse.h"
#include "platform/mvc/Command.h"

namespace okey {

class GameStartedRespCmd : public platform::mvc::CommandFor<ServerResponse> {
public:
    void execute() override;
};

}  // namespace okey
