#pragma once
// The server's answer to a Google Play proof ("pud").
#include "events/ServerResponse.h"
#include "platform/mvc/Command.h"

namespace okey {

class VerifyAndroidPurchaseRespCmd : public platform::mvc::CommandFor<ServerResponse> {
public:
    void execute() override;
};

}  // namespace okey
