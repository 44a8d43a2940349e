#include "commands/response/PlayerStatusRespCmd.h"

#include "models/UserFriends.h"
#include "net/JsonRead.h"
#include "utils/TextUtils.h"
#include "utils/log/RLogger.h"

namespace okey {

void PlayerStatusRespCmd::execute() {
    const auto& msg = event().message;
    const auto status = json::number(msg, "status");
    const std::string uid = TextUtils::idText(msg, "uid");
    if (!status || uid.empty()) {
        RLogger("PlayerStatusRespCmd").warn("Status message without uid or status; dropped.");
        return;
    }
    std::optional<int> roomId;
    if (auto r = json::number(msg, "roomId")) roomId = TextUtils::wholeInt32(*r);
    inject<UserFriends>().friendStatusChanged(uid, TextUtils::wholeInt32(*status), roomId, json::number(msg, "chips"));
}

}  // namespace okey
