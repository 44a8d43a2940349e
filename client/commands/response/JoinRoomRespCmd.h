#pragma once
// The answer to joining a room ("joinRoom").
#include "events/ServerResponse.h"
#include "platform/mvc/Command.h"

namespace okey {

class JoinRoomRespCmd : public platform::mvc::CommandFor<ServerResponse> {
public:
    void execute() override;
};

}  // namespace okey
