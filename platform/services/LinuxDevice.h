#pragma once
// Device services on the desktop: screen saver for the idle mode, an SDL message box for native
// alerts, SDL_OpenURL, reachability from the network interfaces (or a setting), memory from /proc.
#include <functional>
#include <memory>
#include <optional>

#include "platform/services/Device.h"
#include "platform/services/ServiceLoop.h"

namespace platform::services {

struct DeviceConfig {
    bool servicesSupported = true;
    std::optional<bool> reachable;  // set: overrides what the interfaces say
    double reachabilityPollMs = 2000;
    std::function<void()> exit;  // ends the main loop; by default a quit event is pushed
};

class LinuxDevice final : public Device {
public:
    LinuxDevice(ServiceLoop& loop, DeviceConfig config);

    bool servicesSupported() override { return config_.servicesSupported; }
    ServiceFailure vibrate() override;
    ServiceFailure setIdleMode(IdleMode mode) override;
    ServiceFailure showAlert(const std::string& title, const std::string& message,
                             const std::vector<std::string>& buttons,
                             std::function<void(const std::string& chosen)> reply) override;
    ServiceFailure openUrl(const std::string& url) override;
    ServiceFailure exitApp() override;
    bool reachabilitySupported() override { return true; }
    bool reachable() override;
    MemoryFigures memory() override;

    // A setting changed at run time; the change notice follows at the next check.
    void setReachableOverride(std::optional<bool> on) { config_.reachable = on; }

    // What the network interfaces say: a non-loopback interface that is up and has an address.
    static bool interfaceUp();

private:
    void pollReachability();

    ServiceLoop& loop_;
    DeviceConfig config_;
    bool lastReachable_;
    double nextCheckMs_ = 0;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
    core::Connection poller_;
};

}  // namespace platform::services
