/*
 * Delivers service answers on the thread that calls poll(): pollers first, then due timers, then
 * the queued functions. Posting only stores a function, so callbacks may post more while a poll is
 * running.
 */
#include "platform/services/ServiceLoop.h"

#include <chrono>

#include "platform/core/Runtime.h"

namespace platform::services {

ServiceLoop::ServiceLoop(Clock nowMs) : now_(std::move(nowMs)) {
    if (!now_) {
        const auto start = std::chrono::steady_clock::now();
        now_ = [start] {
            return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        };
    }
}

void ServiceLoop::post(std::function<void()> fn) { queue_.push_back(std::move(fn)); }

void ServiceLoop::post(std::weak_ptr<void> owner, std::function<void()> fn) {
    queue_.push_back([owner = std::move(owner), fn = std::move(fn)] {
        // The lock only tests that the owner still exists.
        if (owner.lock()) fn();
    });
}

void ServiceLoop::postAfter(double ms, std::weak_ptr<void> owner, std::function<void()> fn) {
    // Keyed by due time, so the earliest timer is at begin(): 50 ms asked for at 200 is stored
    // under 250.
    timers_.emplace(now_() + ms, Timed{std::move(owner), std::move(fn)});
}

core::Connection ServiceLoop::addPoller(std::function<void()> poll) { return pollers_.connect(std::move(poll)); }

core::Connection ServiceLoop::pollFrom(core::Runtime& runtime) {
    return runtime.addPoller([this] { poll(); });
}

std::size_t ServiceLoop::poll() {
    pollers_.emit();
    std::size_t ran = 0;
    const double now = now_();
    while (!timers_.empty() && timers_.begin()->first <= now) {
        auto timed = std::move(timers_.begin()->second);
        // Removed before it runs, so the callback can add timers freely. A timer whose owner is
        // gone still counts in the result.
        timers_.erase(timers_.begin());
        if (timed.owner.lock()) timed.fn();
        ++ran;
    }
    // Taking the whole queue keeps the loop below valid when an answer posts another one.
    auto batch = std::exchange(queue_, {});
    for (auto& fn : batch) fn();
    return ran + batch.size();
}

void ServiceLoop::drain(int maxRounds) {
    for (int i = 0; i < maxRounds; ++i) {
        poll();
        if (queue_.empty()) return;
    }
}

}  // namespace platform::services
