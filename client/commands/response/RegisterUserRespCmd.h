#pragma once
// The register reply: authorise on success, tell the player why not otherwise.
#include "events/ServerResponse.h"
#include "platform/mvc/Command.h"

namespace okey {

class RegisterUserRespCmd : public platform::mvc::CommandFor<ServerResponse> {
public:
    void execute() override;
};

}  // namespace okey
