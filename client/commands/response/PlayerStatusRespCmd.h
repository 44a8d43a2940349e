#pragma once
// A friend's status changed ("playerStatusChanged").
#include "events/ServerResponse.h"
#include "platform/mvc/Command.h"

namespace okey {

class PlayerStatusRespCmd : public platform::mvc::CommandFor<ServerResponse> {
public:
    void execute() override;
};

}  // namespace okey
