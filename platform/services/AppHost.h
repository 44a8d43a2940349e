#pragma once
// The app's lifecycle and what the host says about the app and the device.
#include <string>

#include "platform/core/Signal.h"

namespace platform::services {

class AppHost {
public:
    virtual ~AppHost() = default;

    virtual std::string appVersion() = 0;
    virtual std::string deviceMaker() = 0;  // contains "iOS" on an iOS device
    virtual bool debuggerRuntime() = 0;

    core::Signal<> onActivated;
    core::Signal<> onDeactivated;
    core::Signal<> onBackKey;
};

}  // namespace platform::services
