#pragma once
// The hosted push service: it yields a device token. start() may throw ServiceError on a device.
#include <string>

#include "platform/core/Signal.h"

namespace platform::services {

class Push {
public:
    virtual ~Push() = default;

    virtual bool isSupported() = 0;
    virtual bool isAvailable() = 0;
    virtual void start(const std::string& appId, const std::string& senderId, bool flag) = 0;

    core::Signal<std::string> onTokenRegistered;
    core::Signal<std::string> onRegistrationFailed;
    core::Signal<> onAlertDismissed;
    core::Signal<> onForegroundNotice;
    core::Signal<> onResumedFromNotice;
};

}  // namespace platform::services
