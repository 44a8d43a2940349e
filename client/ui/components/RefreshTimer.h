#pragma once
// The repeating refresh the lobby's lists share.
#include <functional>
#include <memory>

namespace platform::display {
class DelayedCall;
}

namespace okey {

// A call every `seconds` on the frame clock while started; it halts with the frame clock (the
// app in the background). Stopping or destroying it ends the calls.
class RefreshTimer {
public:
    RefreshTimer() = default;
    RefreshTimer(const RefreshTimer&) = delete;
    RefreshTimer& operator=(const RefreshTimer&) = delete;
    ~RefreshTimer() { stop(); }

    void start(std::function<void()> tick, double seconds);
    void stop();
    bool running() const { return call_ != nullptr; }

private:
    std::shared_ptr<platform::display::DelayedCall> call_;
};

}  // namespace okey
