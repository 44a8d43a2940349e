#include "platform/display/DelayedCall.h"

#include <algorithm>

namespace platform::display {

DelayedCall::DelayedCall(std::function<void()> fn, double delaySeconds, int repeats)
    : repeatCount(repeats), fn_(std::move(fn)), delay_(std::max(0.0, delaySeconds)) {}

void DelayedCall::reset(std::function<void()> fn, double delaySeconds) {
    fn_ = std::move(fn);
    delay_ = std::max(0.0, delaySeconds);
    reset();
}

void DelayedCall::advanceTime(double seconds) {
    if (isComplete()) return;
    elapsed_ += seconds;
    // Several calls per advance when the delay is shorter than the step.
    while (!isComplete() && elapsed_ >= delay_) {
        elapsed_ -= delay_;
        ++done_;
        if (isComplete()) markEnded();
        const int doneBefore = done_;
        auto fn = fn_;  // the call may reset this object
        if (fn) fn();
        if (done_ < doneBefore || delay_ <= 0) break;  // reset from inside, or no delay to repeat on
    }
}

}  // namespace platform::display
