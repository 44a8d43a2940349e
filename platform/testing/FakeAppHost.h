#pragma once
// The app's host, driven by the test: activation, deactivation and the back key at once.
#include "platform/services/AppHost.h"

namespace platform::testing {

class FakeAppHost final : public services::AppHost {
public:
    std::string appVersion() override { return version; }
    std::string deviceMaker() override { return maker; }
    bool debuggerRuntime() override { return debugger; }

    void activate() { onActivated.emit(); }
    void deactivate() { onDeactivated.emit(); }
    void pressBack() { onBackKey.emit(); }

    std::string version = "1.0.0";
    std::string maker = "Android Test Device";  // set to contain "iOS" for the iOS paths
    bool debugger = false;
};

}  // namespace platform::testing
