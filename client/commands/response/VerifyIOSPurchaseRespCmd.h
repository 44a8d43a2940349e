#pragma once
// The server's answer to an App Store proof ("pue").
#include "events/ServerResponse.h"
#include "platform/mvc/Command.h"

namespace okey {

class VerifyIOSPurchaseRespCmd : public platform::mvc::CommandFor<ServerResponse> {
public:
    void execute() override;
};

}  // namespace okey
