#pragma once
// Start-up: the three bitmap fonts (registering again replaces them).
#include "events/AppEvent.h"
#include "platform/mvc/Command.h"

namespace okey {

class RegisterBitmapFontsCmd : public platform::mvc::CommandFor<AppEvent> {
public:
    void execute() override;
};

}  // namespace okey
