#include "views/loader/VLoaderMediator.h"

#include "platform/core/Runtime.h"
#include "platform/display/DelayedCall.h"
#include "platform/display/Juggler.h"

namespace okey {

void VLoaderMediator::onRegister() {
    if (const auto* p = view().paramsAs<LoaderParams>()) params_ = *p;
    view().onRegister(params_.message);
    auto* rt = platform::core::Runtime::current();
    if (params_.autoCloseDelay > 0 && rt)
        autoClose_ = rt->juggler().delayCall([this] { view().hide(); }, params_.autoCloseDelay);
}

void VLoaderMediator::onRemove() {
    if (autoClose_) {
        if (auto* rt = platform::core::Runtime::current()) rt->juggler().remove(*autoClose_);
        autoClose_.reset();
    }
    if (params_.autoCloseHandler) params_.autoCloseHandler(params_.autoCloseParams);
    view().onRemove();
    view().setParams({});
}

}  // namespace okey
