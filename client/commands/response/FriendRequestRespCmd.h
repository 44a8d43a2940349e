#pragma once
// A friend request ("friendRequest"): the reply to the player's own, or another player asking.
#include "events/ServerResponse.h"
#include "platform/mvc/Command.h"

namespace okey {

class FriendRequestRespCmd : public platform::mvc::CommandFor<ServerResponse> {
public:
    void execute() override;
};

}  // namespace okey
