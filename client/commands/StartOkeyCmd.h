#pragma once
// After every successful authorisation: the log upload, the footer, the first lobby screens, the version check, the
// rating tracker and the store products.
#include "events/PostEvent.h"
#include "platform/mvc/Command.h"

namespace okey {

class StartOkeyCmd : public platform::mvc::CommandFor<PostEvent> {
public:
    void execute() override;
};

}  // namespace okey
