#pragma once
// The desktop keeps scheduled notifications in memory and writes a trace line for each call.
#include <map>
#include <string>

#include "platform/services/LocalNotifications.h"

namespace platform::services {

class LinuxLocalNotifications final : public LocalNotifications {
public:
    ServiceFailure schedule(int id, double afterSeconds, const std::string& title, const std::string& text,
                            const std::string& action) override;
    ServiceFailure cancel(int id) override;

    const std::map<int, ScheduledNotification>& scheduled() const { return scheduled_; }

private:
    std::map<int, ScheduledNotification> scheduled_;
};

}  // namespace platform::services
