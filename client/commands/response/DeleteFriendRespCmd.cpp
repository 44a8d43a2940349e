#include "commands/response/DeleteFriendRespCmd.h"

#include "models/UserFriends.h"
#include "net/JsonRead.h"
#include "utils/TextUtils.h"
#include "utils/log/RLogger.h"

namespace okey {

void DeleteFriendRespCmd::execute() {
    const auto& msg = event().message;
    const std::string uid = TextUtils::idText(msg, "uid");
    if (!json::has(msg, "result")) {
        inject<UserFriends>().removeFriend(uid);
        return;
    }
    // A refused removal keeps the friend and says nothing.
    if (json::integer(msg, "result") != 0) {
        RLogger("DeleteFriendRespCmd").warn("Friend removal refused: " + json::field(msg, "result")->dump());
        return;
    }
    inject<UserFriends>().removeFriend(uid, true);
}

}  // namespace okey
