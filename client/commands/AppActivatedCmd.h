#pragma once
// "appActivated": drops count again, sounds play again, and after a long time away the sign-in
// starts over; otherwise a lost network or a hand whose connection dropped is taken care of.
#include <functional>

#include "events/AppEvent.h"
#include "platform/mvc/Command.h"

namespace okey {

class AppActivatedCmd : public platform::mvc::CommandFor<AppEvent> {
public:
    static constexpr int MAX_DEACTIVE = 180;  // s

    void execute() override;

    // Where the seconds away are kept (the account model's deactiveFor); set by the context.
    static inline std::function<void(int)> deactiveFor;
};

}  // namespace okey
