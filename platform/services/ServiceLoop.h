#pragma once
// The one thread's queue of service answers. A service never answers inside the call that asked:
// it posts the answer here, and the loop's poll() delivers it. Pollers (the socket's and the HTTP
// client's) run at the start of each poll.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "platform/core/Signal.h"

namespace platform::core {
class Runtime;
}

namespace platform::services {

class ServiceLoop {
public:
    using Clock = std::function<double()>;  // milliseconds

    explicit ServiceLoop(Clock nowMs = {});
    ServiceLoop(const ServiceLoop&) = delete;
    ServiceLoop& operator=(const ServiceLoop&) = delete;

    void post(std::function<void()> fn);
    // Dropped unharmed when the owner is gone by then.
    void post(std::weak_ptr<void> owner, std::function<void()> fn);
    void postAfter(double ms, std::weak_ptr<void> owner, std::function<void()> fn);

    [[nodiscard]] core::Connection addPoller(std::function<void()> poll);
    // Polls this loop from the runtime's network step; ends with the connection.
    [[nodiscard]] core::Connection pollFrom(core::Runtime& runtime);

    // Runs the pollers, the timers that are due and the answers queued before this call; answers
    // queued meanwhile wait for the next poll. Returns how many answers and timers ran.
    std::size_t poll();
    // Polls until nothing is queued (timers not yet due apart), at most maxRounds times.
    void drain(int maxRounds = 100);

    std::size_t pending() const { return queue_.size(); }
    double nowMs() const { return now_(); }

private:
    struct Timed {
        std::weak_ptr<void> owner;
        std::function<void()> fn;
    };
    Clock now_;
    std::vector<std::function<void()>> queue_;
    std::multimap<double, Timed> timers_;
    core::Signal<> pollers_;
};

}  // namespace platform::services
