#pragma once
// How a desktop store answers the next purchase.
#include <deque>

namespace platform::services {

struct PurchaseOutcome {
    enum class Kind { Succeeds, Cancelled, Fails };
    Kind kind = Kind::Succeeds;
    int code = 0;  // the error code of a failure
};

// Outcomes are taken in order; once they run out every purchase gets the fallback.
struct PurchaseScript {
    std::deque<PurchaseOutcome> next;
    PurchaseOutcome fallback;
    PurchaseOutcome take() {
        if (next.empty()) return fallback;
        auto o = next.front();
        next.pop_front();
        return o;
    }
};

}  // namespace platform::services
