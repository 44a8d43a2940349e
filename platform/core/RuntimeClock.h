#pragma once
// The runtime clock: milliseconds since start-up. It keeps running while the app is in the
// background, and it drives every Timer.
#include <cstdint>
#include <memory>
#include <vector>

namespace platform::core {

class Timer;

class RuntimeClock {
public:
    RuntimeClock();
    ~RuntimeClock();
    RuntimeClock(const RuntimeClock&) = delete;
    RuntimeClock& operator=(const RuntimeClock&) = delete;

    double nowMs() const;
    // Whole milliseconds since start.
    std::int64_t getTimer() const;

    // Moves time on and fires every tick that falls due, in time order (ties by timer age).
    void advance(double ms);

    // The clock of the live runtime, used by timers made without one.
    static RuntimeClock* current();

private:
    friend class Timer;
    struct Shared {
        double now = 0;
        std::uint64_t nextOrder = 0;
        std::vector<Timer*> running;
    };
    std::shared_ptr<Shared> shared_;
};

}  // namespace platform::core
