#pragma once
// Vibration, keeping the screen awake with its fall-back, and leaving the app.
#include <memory>

namespace platform::services {
class Device;
}
namespace platform::display {
class DelayedCall;
}

namespace okey {

class DeviceUtils {
public:
    static constexpr double DELAY_SLEEP_SCREEN = 600;

    static DeviceUtils& instance();

    void setDevice(platform::services::Device* device) { device_ = device; }
    platform::services::Device* device() const { return device_; }

    // Starts the device services where the platform has them.
    void init();
    bool started() const { return started_; }

    void vibrate();
    void keepAwake();
    // The screen goes back to its normal idle behaviour 600 s from now.
    void sleepAfter();
    void appActivated();
    void checkExit();
    void exit();

    bool fallbackPending() const;

    void reset();  // for tests

private:
    DeviceUtils() = default;
    void cancelFallback();

    platform::services::Device* device_ = nullptr;
    bool started_ = false;
    std::shared_ptr<platform::display::DelayedCall> fallback_;
};

}  // namespace okey
