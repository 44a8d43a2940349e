#pragma once
// "incomingMessage": hands the decoded message to the router.
#include "events/ConnectionEvent.h"
#include "platform/mvc/Command.h"

namespace okey {

class ConnectionMessageCmd : public platform::mvc::CommandFor<ConnectionEvent> {
public:
    void execute() override;
};

}  // namespace okey
