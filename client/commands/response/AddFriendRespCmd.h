#pragma once
// A friendship confirmed ("addFriend"): the reply to the player's acceptance, or the push that a request was accepted.
#include "events/ServerResponse.h"
#include "platform/mvc/Command.h"

namespace okey {

class AddFriendRespCmd : public platform::mvc::CommandFor<ServerResponse> {
public:
    void execute() override;
};

}  // namespace okey
