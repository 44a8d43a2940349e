/*
 * Replaces the pending daily bonus reminder with one at a drawn hour of the next day, reading the
 * clock and the draw through replaceable functions.
 */
#include "utils/LocalNotifications.h"

#include <ctime>
#include <exception>
#include <random>

#include "platform/services/LocalNotifications.h"
#include "utils/DeviceUtils.h"
#include "utils/log/RLogger.h"

namespace okey {
namespace {

LocalNotifications::Clock localNow() {
    const std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    return {tm.tm_hour, tm.tm_min};
}

int drawHour() {
    static std::mt19937 gen{std::random_device{}()};
    return std::uniform_int_distribution<int>(0, 3)(gen);
}

}  // namespace

LocalNotifications& LocalNotifications::instance() {
    static LocalNotifications notifications;
    return notifications;
}

LocalNotifications::LocalNotifications() { reset(); }

void LocalNotifications::reset() {
    service_ = nullptr;
    now_ = localNow;
    draw_ = drawHour;
}

void LocalNotifications::dailyBonus() {
    if (!service_ || !DeviceUtils::instance().started()) return;
    auto failed = service_->cancel(DAILY_BONUS);
    // A new reminder is scheduled only after the old one was cancelled without an error; either
    // failure ends in the log line below.
    if (!failed) {
        const Clock now = now_();
        const int k = 12 + draw_();
        // Hours and minutes together run to midnight and then k hours on. At 21:30 with a draw of
        // 2, k is 14, giving 16 hours and 30 minutes, which is 14:00 the next day.
        const double hours = 23 - now.hour + k;
        const double minutes = 60 - now.minute;
        failed = service_->schedule(DAILY_BONUS, hours * 3600 + minutes * 60, "Günlük Bonus",
                                    "Kestrova'da Günlük Bonus'un hazır. Hemen oyuna giriş yap, Çipini al!",
                                    "Hediye Çipi Al");
    }
    if (failed) RLogger::trace(std::string("Cannot schedule the daily bonus reminder: ") + failed->what());
}

}  // namespace okey
