#pragma once
// The hosted push service: it yields a device token. start() may fail on a device and returns the error.
#include <string>

#include "platform/core/Signal.h"
#include "platform/services/ServiceError.h"

namespace platform::services {

class Push {
public:
    virtual ~Push() = default;

    virtual bool isSupported() = 0;
    virtual bool isAvailable() = 0;
    virtual ServiceFailure start(const std::string& appId, const std::string& senderId, bool flag) = 0;

    core::Signal<std::string> onTokenRegistered;
    core::Signal<std::string> onRegistrationFailed;
    core::Signal<> onAlertDismissed;
    core::Signal<> onForegroundNotice;
    core::Signal<> onResumedFromNotice;
};

}  // namespace platform::services
