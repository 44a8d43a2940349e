#pragma once
// The signed-in player's server-side state: chips, status, city, level, app rating, daily-bonus
// day and the chip leaderboard. Rebuilt from every authorisation reply; nothing is stored.
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "objects/Friend.h"
#include "platform/mvc/Injector.h"

namespace okey {

class User {
public:
    using Json = nlohmann::ordered_json;

    explicit User(platform::mvc::Injector& injector) : injector_(injector) {}

    inline static bool isAdmin = false;
    // A ban reply sets it: a later loss of the connection neither reconnects nor restarts.
    inline static bool banned = false;
    // Read by the lobby start; nothing sets it.
    inline static bool isNewUser = false;

    // Also copied into UserInfo and the own friend entry; raises "chipsUpdated" every time.
    std::optional<double> chips() const { return chips_; }
    void setChips(double chips);

    int status() const { return status_; }
    void setStatus(int status);

    const Json& leaderboard() const { return leaderboard_; }
    void setLeaderboard(Json rows);  // raises "leaderboardFetched"

    // Sets the level from the level table of Experience, walking it down from the top.
    std::optional<double> xp() const { return xp_; }
    void setXp(double xp);
    int level() const { return level_; }
    void setLevel(int level) { level_ = level; }

    int cityId = -1;
    int friendCount = 0;
    int dailyDay = 0;
    int appRating = -1;
    std::optional<double> deactiveFor;

    static void resetStatics() { isAdmin = banned = isNewUser = false; }

private:
    void raise(const char* type);

    platform::mvc::Injector& injector_;
    std::optional<double> chips_;
    int status_ = 0;
    Json leaderboard_;
    std::optional<double> xp_;
    int level_ = 0;
};

}  // namespace okey
