#pragma once
// A gift sent by another player at the table ("recvGift").
#include "events/ServerResponse.h"
#include "platform/mvc/Command.h"

namespace okey {

class RecvGiftRespCmd : public platform::mvc::CommandFor<ServerResponse> {
public:
    void execute() override;
};

}  // namespace okey
