#pragma once
// "playerCame" ("caa"): somebody came to watch.
#include "events/ServerResponse.h"
#include "platform/mvc/Command.h"

namespace okey {

class PlayerCameRespCmd : public platform::mvc::CommandFor<ServerResponse> {
public:
    void execute() override;
};

}  // namespace okey
