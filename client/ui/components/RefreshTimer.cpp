/*
 * Keeps at most one repeating call on the juggler: start() ends the earlier call first, and
 * without a juggler it leaves the timer stopped.
 */
#include "ui/components/RefreshTimer.h"

#include "platform/display/DelayedCall.h"
#include "platform/display/Juggler.h"
#include "utils/ScreenUtils.h"

namespace okey {

void RefreshTimer::start(std::function<void()> tick, double seconds) {
    stop();
    auto* j = juggler();
    if (!j) return;
    call_ = j->repeatCall(std::move(tick), seconds, 0);
}

void RefreshTimer::stop() {
    if (!call_) return;
    if (auto* j = juggler()) j->remove(*call_);
    call_.reset();
}

}  // namespace okey
