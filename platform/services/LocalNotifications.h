#pragma once
// Notifications the device shows by itself later. Calls may throw ServiceError on a device.
#include <string>

namespace platform::services {

struct ScheduledNotification {
    double afterSeconds = 0;
    std::string title, text, action;
};

class LocalNotifications {
public:
    virtual ~LocalNotifications() = default;
    virtual void schedule(int id, double afterSeconds, const std::string& title, const std::string& text,
                          const std::string& action) = 0;
    virtual void cancel(int id) = 0;
};

}  // namespace platform::services
