#pragma once
// Notifications the device shows by itself later. A call that fails on a device returns its error.
#include <string>
#include "platform/services/ServiceError.h"

namespace platform::services {

struct ScheduledNotification {
    double afterSeconds = 0;
    std::string title, text, action;
};

class LocalNotifications {
public:
    virtual ~LocalNotifications() = default;
    virtual ServiceFailure schedule(int id, double afterSeconds, const std::string& title, const std::string& text,
                                    const std::string& action) = 0;
    virtual ServiceFailure cancel(int id) = 0;
};

}  // namespace platform::services
