#pragma once
// Opens the overlay with its params, hides it after their delay, and on removal runs their
// handler, whether the overlay hid itself or was closed by key.
#include <memory>

#include "objects/LoaderParams.h"
#include "platform/mvc/Mediator.h"
#include "views/loader/VLoader.h"

namespace platform::display {
class DelayedCall;
}

namespace okey {

class VLoaderMediator : public platform::mvc::MediatorFor<VLoader> {
public:
    void onRegister() override;
    void onRemove() override;

private:
    LoaderParams params_;
    std::shared_ptr<platform::display::DelayedCall> autoClose_;
};

}  // namespace okey
