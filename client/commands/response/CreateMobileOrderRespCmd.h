#pragma once
// The server's answer to a chip order ("pua"): a created order goes to the store.
#include "events/ServerResponse.h"
#include "platform/mvc/Command.h"

namespace okey {

class CreateMobileOrderRespCmd : public platform::mvc::CommandFor<ServerResponse> {
public:
    void execute() override;
};

}  // namespace okey
