#include "commands/response/GetLeaderboardRespCmd.h"

#include "models/User.h"
#include "net/JsonRead.h"
#include "utils/log/RLogger.h"

namespace okey {

void GetLeaderboardRespCmd::execute() {
    const auto& msg = event().message;
    // No list, or something else in its place: the column stays empty.
    const Json* players = json::array(msg, "players");
    if (!players && json::has(msg, "players")) RLogger("GetLeaderboardRespCmd").warn("players is not a list.");
    inject<User>().setLeaderboard(players ? *players : Json::array());
}

}  // namespace okey
