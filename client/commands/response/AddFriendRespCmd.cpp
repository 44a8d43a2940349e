#include "commands/response/AddFriendRespCmd.h"

#include "models/UserFriends.h"
#include "net/JsonRead.h"
#include "utils/log/RLogger.h"

namespace okey {

void AddFriendRespCmd::execute() {
    const auto& msg = event().message;
    // A refused acceptance adds nobody and announces nothing.
    if (json::has(msg, "result") && json::integer(msg, "result") != 0) {
        RLogger("AddFriendRespCmd").warn("Friend acceptance refused: " + json::field(msg, "result")->dump());
        return;
    }
    inject<UserFriends>().addFriend(msg);
}

}  // namespace okey
