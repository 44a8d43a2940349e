#pragma once
// The reconnect reply "raa": a success restores the room, the chips and the running hand; a
// refusal gives the connection up with its reason; any other result changes nothing.
#include "events/ServerResponse.h"
#include "platform/mvc/Command.h"
#include "utils/log/RLogger.h"

namespace okey {

class ReconnectRespCmd : public platform::mvc::CommandFor<ServerResponse> {
public:
    void execute() override;

private:
    static inline const RLogger logger{"ReconnectRespCmd"};
};

}  // namespace okey
