/*
 * Forwards a friend's new status to UserFriends, with room and chips as they came. Both uid and
 * status are required, since neither means anything alone.
 */
#include "commands/response/PlayerStatusRespCmd.h"

#include "models/UserFriends.h"
#include "utils/log/RLogger.h"

namespace okey {

void PlayerStatusRespCmd::execute() {
    const auto& msg = event().as<PlayerStatusMsg>();
    const auto& status = msg.status;
    const std::string& uid = msg.uid;
    if (!status || uid.empty()) {
        RLogger("PlayerStatusRespCmd").warn("Status message without uid or status; dropped.");
        return;
    }
    inject<UserFriends>().friendStatusChanged(uid, *status, msg.roomId, msg.chips);
}

}  // namespace okey
