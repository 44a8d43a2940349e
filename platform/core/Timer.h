#pragma once
// A repeating timer on the runtime clock: it keeps ticking while the app is in the background.
#include <cstdint>
#include <memory>

#include "platform/core/RuntimeClock.h"
#include "platform/core/Signal.h"

namespace platform::core {

class Timer {
public:
    // repeatCount 0 ticks forever. Without a clock, the live runtime's clock is used.
    explicit Timer(double delayMs, int repeatCount = 0, RuntimeClock* clock = nullptr);
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    void start();
    void stop();
    // Stops and zeroes the count.
    void reset();

    bool running() const { return running_; }
    int currentCount() const { return count_; }
    int repeatCount() const { return repeatCount_; }
    // May change while running; a count already reached completes on the next tick.
    void setRepeatCount(int n) { repeatCount_ = n; }
    double delayMs() const { return delayMs_; }
    void setDelayMs(double ms);

    Signal<> ticked;
    Signal<> completed;

private:
    friend class RuntimeClock;
    void fire();

    std::weak_ptr<RuntimeClock::Shared> clock_;
    double delayMs_;
    int repeatCount_;
    int count_ = 0;
    bool running_ = false;
    double dueMs_ = 0;
    std::uint64_t order_ = 0;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace platform::core
