#pragma once
// The desktop's app lifecycle. The SDL back end reports window and key events here; the desktop
// raises one activation right after start-up, as a phone does by itself.
#include <memory>
#include <string>

#include "platform/services/AppHost.h"
#include "platform/services/ServiceLoop.h"

namespace platform::services {

struct AppHostConfig {
    std::string version;                                  // empty: the build's version
    std::string deviceMaker = "Linux desktop (Android)";  // contains "iOS" to take the iOS paths
    bool debuggerRuntime = false;
};

class LinuxAppHost final : public AppHost {
public:
    LinuxAppHost(ServiceLoop& loop, AppHostConfig config);

    std::string appVersion() override { return config_.version; }
    std::string deviceMaker() override { return config_.deviceMaker; }
    bool debuggerRuntime() override { return config_.debuggerRuntime; }

    // Posts the one activation of the desktop's start-up.
    void startedUp();
    // From the window and key events, on the loop. Repeats of the current state are ignored.
    void activate();
    void deactivate();
    void pressBack() { onBackKey.emit(); }
    bool active() const { return active_; }

    static std::string buildVersion();

private:
    ServiceLoop& loop_;
    AppHostConfig config_;
    bool active_ = false;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace platform::services
