#pragma once
// A friendship ended ("deleteFriend"): the reply to the player's removal, or the other player's.
#include "events/ServerResponse.h"
#include "platform/mvc/Command.h"

namespace okey {

class DeleteFriendRespCmd : public platform::mvc::CommandFor<ServerResponse> {
public:
    void execute() override;
};

}  // namespace okey
