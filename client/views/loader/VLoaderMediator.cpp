/*
 * Starts the loading overlay with its message, schedules an automatic hide when a delay is given,
 * and on removal cancels it before running the handler.
 */
#include "views/loader/VLoaderMediator.h"

#include "platform/display/DelayedCall.h"
#include "platform/display/Juggler.h"
#include "utils/ScreenUtils.h"

namespace okey {

void VLoaderMediator::onRegister() {
    if (const auto* p = view().paramsAs<LoaderParams>()) params_ = *p;
    view().onRegister(params_.message);
    auto* clock = juggler();
    if (params_.autoCloseDelay > 0 && clock)
        autoClose_ = clock->delayCall([this] { view().hide(); }, params_.autoCloseDelay);
}

void VLoaderMediator::onRemove() {
    // The queued call captures this, so an overlay closed early must take it off the clock.
    if (autoClose_) {
        if (auto* clock = juggler()) clock->remove(*autoClose_);
        autoClose_.reset();
    }
    if (params_.autoCloseHandler) params_.autoCloseHandler(params_.autoCloseParams);
    view().onRemove();
    view().setParams({});
}

}  // namespace okey
