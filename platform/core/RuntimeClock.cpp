/*
 * Advances a millisecond clock and fires its running timers in due order; live clocks are listed
 * so that current returns the newest.
 */
#include "platform/core/RuntimeClock.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Timer.h"

namespace platform::core {

namespace {
std::vector<RuntimeClock*>& live() {
    static std::vector<RuntimeClock*> v;
    return v;
}
}  // namespace

RuntimeClock::RuntimeClock() : shared_(std::make_shared<Shared>()) { live().push_back(this); }

RuntimeClock::~RuntimeClock() {
    std::erase(live(), this);
    for (auto* t : shared_->running) t->running_ = false;
}

RuntimeClock* RuntimeClock::current() { return live().empty() ? nullptr : live().back(); }

double RuntimeClock::nowMs() const { return shared_->now; }

// Frame steps like 1/60 s do not sum exactly; a hair of tolerance keeps whole milliseconds whole.
constexpr double kSlack = 1e-6;

// With the slack, a sum of 16.9999999 reads as 17, not 16.
std::int64_t RuntimeClock::getTimer() const { return static_cast<std::int64_t>(std::floor(shared_->now + kSlack)); }

void RuntimeClock::advance(double ms) {
    auto keep = shared_;
    const double end = keep->now + std::max(0.0, ms);
    // Each pass searches anew, as firing may change the list. From 0, advance(25) with timers due
    // once at 10 and 20 fires them with now at 10 and 20, then ends at 25. The loop ends only if
    // fire moves dueMs_ on or the timer leaves the list.
    for (;;) {
        Timer* next = nullptr;
        for (auto* t : keep->running)
            if (t->dueMs_ <= end + kSlack &&
                (!next || t->dueMs_ < next->dueMs_ || (t->dueMs_ == next->dueMs_ && t->order_ < next->order_)))
                next = t;
        if (!next) break;
        keep->now = std::max(keep->now, next->dueMs_);
        next->fire();
    }
    keep->now = end;
}

}  // namespace platform::core
