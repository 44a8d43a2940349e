#pragma once
// "appDeactivated": while away a drop of the connection only marks it down, and nothing sounds.
#include "events/AppEvent.h"
#include "platform/mvc/Command.h"

namespace okey {

class AppDeactivatedCmd : public platform::mvc::CommandFor<AppEvent> {
public:
    void execute() override;
};

}  // namespace okey
