#pragma once
// "gosterge" ("bag"): a player showed the indicator.
#include "events/ServerResponse.h"
#include "platform/mvc/Command.h"

namespace okey {

class GostergeRespCmd : public platform::mvc::CommandFor<ServerResponse> {
public:
    void execute() override;
};

}  // namespace okey
