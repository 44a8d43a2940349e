#pragma once
// Reminders the device shows by itself: the daily-bonus one for the next day.
#include <functional>

namespace platform::services {
class LocalNotifications;
}

namespace okey {

class LocalNotifications {
public:
    static constexpr int DAILY_BONUS = 12033;

    struct Clock {
        int hour = 0, minute = 0;
    };
    static LocalNotifications& instance();

    void setService(platform::services::LocalNotifications* service) { service_ = service; }
    platform::services::LocalNotifications* service() const { return service_; }
    // Replaceable for tests: the local time and the draw of 0..3.
    void setClock(std::function<Clock()> now) { now_ = std::move(now); }
    void setDraw(std::function<int()> draw) { draw_ = std::move(draw); }

    // Moves the one pending reminder to the next day at 12, 13, 14 or 15 o'clock.
    void dailyBonus();

    void reset();  // for tests

private:
    LocalNotifications();
    platform::services::LocalNotifications* service_ = nullptr;
    std::function<Clock()> now_;
    std::function<int()> draw_;
};

}  // namespace okey
