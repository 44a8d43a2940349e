#pragma once
// "iSit" ("aam"): the reply to the sit request.
#include "events/ServerResponse.h"
#include "platform/mvc/Command.h"

namespace okey {

class SitRespCmd : public platform::mvc::CommandFor<ServerResponse> {
public:
    void execute() override;
};

}  // namespace okey
