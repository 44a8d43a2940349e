#pragma once
#include "events/ServerResponse.h"
#include "platform/mvc/Command.h"

namespace okey {

// The server stored a new settings mask ("aea"): result 0 makes it the mask in force.
class UpdateSettingsRespCmd : public platform::mvc::CommandFor<ServerResponse> {
public:
    void execute() override;
};

}  // namespace okey
