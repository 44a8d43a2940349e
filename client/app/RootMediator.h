#pragma once
// Relays the root's readiness, the device's lifecycle and the back key to the bus for the whole run.
#include <cstdint>

#include "app/Root.h"
#include "platform/mvc/Mediator.h"

namespace okey {

class RootMediator : public platform::mvc::MediatorFor<Root> {
public:
    void onRegister() override;

    // The device going to the background and coming back, after the runtime has reacted.
    void deactivated();
    void activated();
    // Returns true: the key's default action (leaving the app) is cancelled.
    bool backPressed();

private:
    std::int64_t now() const;

    std::int64_t lastDeactivation_ = 0;
};

}  // namespace okey
