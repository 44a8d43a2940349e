#pragma once
// A call after a delay on the frame clock, once or repeated.
#include <functional>

#include "platform/display/Juggler.h"

namespace platform::display {

class DelayedCall : public Animatable {
public:
    // repeatCount 0 repeats forever.
    DelayedCall(std::function<void()> fn, double delaySeconds, int repeatCount = 1);

    // Restarts from zero with a new call and delay (the repeat count is kept).
    void reset(std::function<void()> fn, double delaySeconds);
    void reset() {
        elapsed_ = 0;
        done_ = 0;
    }

    int repeatCount = 1;
    double delay() const { return delay_; }
    double elapsed() const { return elapsed_; }

    void advanceTime(double seconds) override;
    bool isComplete() const override { return repeatCount > 0 && done_ >= repeatCount; }

private:
    std::function<void()> fn_;
    double delay_;
    double elapsed_ = 0;
    int done_ = 0;
};

}  // namespace platform::display
