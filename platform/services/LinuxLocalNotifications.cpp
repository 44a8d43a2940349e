/*
 * Keeps notifications by id and starts no timer, so an entry stays until it is cancelled or
 * replaced.
 */
#include "platform/services/LinuxLocalNotifications.h"

#include "platform/core/Log.h"

namespace platform::services {

ServiceFailure LinuxLocalNotifications::schedule(int id, double afterSeconds, const std::string& title,
                                                 const std::string& text, const std::string& action) {
    // Scheduling an id again replaces its earlier entry.
    scheduled_[id] = {afterSeconds, title, text, action};
    core::logInfo("Local notification " + std::to_string(id) + " in " + std::to_string(afterSeconds) + " s: " + title +
                  " / " + text + " / " + action);
    return {};
}

// An unknown id is no error: nothing is logged.
ServiceFailure LinuxLocalNotifications::cancel(int id) {
    if (scheduled_.erase(id) > 0) core::logInfo("Local notification " + std::to_string(id) + " cancelled");
    return {};
}

}  // namespace platform::services
