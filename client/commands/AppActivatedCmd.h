#pragma once
// "appActivated": drops count again, sounds play again, and after a long time away the sign-in
// starts over; otherwise a lost network or a hand whose connection dropped is taken care of.
#include "events/AppEvent.h"
#include "platform/mvc/Command.h"

namespace okey {

class AppActivatedCmd : public platform::mvc::CommandFor<AppEvent> {
public:
    static constexpr int MAX_DEACTIVE = 180;  // s

    void execute() override;
};

}  // namespace okey
