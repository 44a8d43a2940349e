#pragma once
// Device services: vibration, idle mode, native alerts, store pages, ending the app,
// reachability and memory figures. vibrate() and showAlert() may fail on a device: they return the error.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Signal.h"
#include "platform/services/ServiceError.h"

namespace platform::services {

enum class IdleMode { KeepAwake, Normal };

struct MemoryFigures {
    std::uint64_t usedBytes = 0;
    std::uint64_t freeBytes = 0;
};

class Device {
public:
    virtual ~Device() = default;

    virtual bool servicesSupported() = 0;
    virtual ServiceFailure vibrate() = 0;
    virtual ServiceFailure setIdleMode(IdleMode mode) = 0;
    // The label of the button chosen comes on the loop.
    virtual ServiceFailure showAlert(const std::string& title, const std::string& message,
                                     const std::vector<std::string>& buttons,
                                     std::function<void(const std::string& chosen)> reply) = 0;
    virtual ServiceFailure openUrl(const std::string& url) = 0;
    virtual ServiceFailure exitApp() = 0;

    virtual bool reachabilitySupported() = 0;
    virtual bool reachable() = 0;
    core::Signal<> onReachabilityChanged;

    virtual MemoryFigures memory() = 0;
};

}  // namespace platform::services
