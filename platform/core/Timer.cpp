/*
 * Schedules a timer on a shared clock state: start() sets a due time and puts the timer in the
 * clock's running list, stop() takes it out, and fire() counts a tick and moves the due time on.
 * The clock state is held weakly, so it is locked before each use.
 */
#include "platform/core/Timer.h"

#include <algorithm>

#include "platform/core/Log.h"

namespace platform::core {

Timer::Timer(double delayMs, int repeatCount, RuntimeClock* clock)
    : delayMs_(std::max(1.0, delayMs)), repeatCount_(std::max(0, repeatCount)) {
    if (!clock) clock = RuntimeClock::current();
    if (clock) {
        clock_ = clock->shared_;
        order_ = clock->shared_->nextOrder++;
    }
}

Timer::~Timer() { stop(); }

void Timer::start() {
    auto c = clock_.lock();
    if (!c) {
        logWarn("timer started without a runtime clock: it will not tick");
        return;
    }
    if (running_) return;
    if (repeatCount_ > 0 && count_ >= repeatCount_) return;
    running_ = true;
    dueMs_ = c->now + delayMs_;
    c->running.push_back(this);
}

void Timer::stop() {
    if (!running_) return;
    running_ = false;
    if (auto c = clock_.lock()) std::erase(c->running, this);
}

void Timer::reset() {
    stop();
    count_ = 0;
}

void Timer::setDelayMs(double ms) {
    delayMs_ = std::max(1.0, ms);
    if (running_)
        if (auto c = clock_.lock()) dueMs_ = c->now + delayMs_;
}

void Timer::fire() {
    ++count_;
    // Counts from the previous due time, not from now, so a late tick does not delay the ones
    // after it: due at 100 with a delay of 50, the next is 150 even if this one ran at 120.
    dueMs_ += delayMs_;
    std::weak_ptr<bool> alive = alive_;  // a tick listener may destroy the timer
    ticked.emit();
    if (alive.expired() || !running_) return;
    if (repeatCount_ > 0 && count_ >= repeatCount_) {
        stop();
        completed.emit();
    }
}

}  // namespace platform::core
