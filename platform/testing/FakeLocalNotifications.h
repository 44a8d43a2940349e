/*
 * Keeps a table of notifications by id in place of a real scheduler. Time does not pass here: the
 * delay is only stored, and an entry stays until it is cancelled or replaced.
 */
#pragma once
// Records what is scheduled and cancelled.
#include <map>

#include "platform/services/LocalNotifications.h"
#include "platform/testing/FakeService.h"

namespace platform::testing {

class FakeLocalNotifications final : public services::LocalNotifications, public FakeService {
public:
    services::ServiceFailure schedule(int id, double afterSeconds, const std::string& title, const std::string& text,
                                      const std::string& action) override {
        // Scheduling a used id again overwrites its entry.
        return run("schedule", [&] { pending[id] = {afterSeconds, title, text, action}; });
    }
    services::ServiceFailure cancel(int id) override {
        return run("cancel", [&] { pending.erase(id); });
    }

    std::map<int, services::ScheduledNotification> pending;
};

}  // namespace platform::testing
