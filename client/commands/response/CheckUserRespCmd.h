#pragma once
// The check-user reply: a known player is authorised, anyone else registered first.
#include "events/ServerResponse.h"
#include "platform/mvc/Command.h"

namespace okey {

class CheckUserRespCmd : public platform::mvc::CommandFor<ServerResponse> {
public:
    void execute() override;
};

}  // namespace okey
