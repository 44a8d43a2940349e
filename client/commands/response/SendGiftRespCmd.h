#pragma once
// The reply to the player's own gift ("sendGift").
#include "events/ServerResponse.h"
#include "platform/mvc/Command.h"

namespace okey {

class SendGiftRespCmd : public platform::mvc::CommandFor<ServerResponse> {
public:
    void execute() override;
};

}  // namespace okey
