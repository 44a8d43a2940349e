#pragma once
// "double" ("bad"): a player goes double.
#include "events/ServerResponse.h"
#include "platform/mvc/Command.h"

namespace okey {

class DoubleRespCmd : public platform::mvc::CommandFor<ServerResponse> {
public:
    void execute() override;
};

}  // namespace okey
