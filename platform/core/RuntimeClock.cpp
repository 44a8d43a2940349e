#include "platform/core/RuntimeClock.h"

#include <algorithm>

#include "platform/core/Timer.h"

namespace platform::core {

namespace {
RuntimeClock*& currentClock() {
    static RuntimeClock* c = nullptr;
    return c;
}
}  // namespace

RuntimeClock::RuntimeClock() : shared_(std::make_shared<Shared>()) { currentClock() = this; }

RuntimeClock::~RuntimeClock() {
    if (currentClock() == this) currentClock() = nullptr;
    for (auto* t : shared_->running) t->running_ = false;
}

RuntimeClock* RuntimeClock::current() { return currentClock(); }

double RuntimeClock::nowMs() const { return shared_->now; }

void RuntimeClock::advance(double ms) {
    auto keep = shared_;
    const double end = keep->now + std::max(0.0, ms);
    for (;;) {
        Timer* next = nullptr;
        for (auto* t : keep->running)
            if (t->dueMs_ <= end && (!next || t->dueMs_ < next->dueMs_ ||
                                     (t->dueMs_ == next->dueMs_ && t->order_ < next->order_)))
                next = t;
        if (!next) break;
        keep->now = std::max(keep->now, next->dueMs_);
        next->fire();
    }
    keep->now = end;
}

}  // namespace platform::core
