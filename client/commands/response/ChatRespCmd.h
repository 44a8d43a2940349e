#pragma once
// An incoming table-chat line ("gameChat"): cut, masked, filtered, then filed.
#include "events/ServerResponse.h"
#include "platform/mvc/Command.h"

namespace okey {

class ChatRespCmd : public platform::mvc::CommandFor<ServerResponse> {
public:
    void execute() override;

private:
    void line();
};

}  // namespace okey
