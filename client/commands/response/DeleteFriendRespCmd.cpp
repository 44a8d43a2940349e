#include "commands/response/DeleteFriendRespCmd.h"

#include "models/UserFriends.h"
#include "utils/log/RLogger.h"

namespace okey {

void DeleteFriendRespCmd::execute() {
    const auto& msg = event().as<FriendMsg>();
    if (!msg.hasResult) {
        inject<UserFriends>().removeFriend(msg.uid);
        return;
    }
    // A refused removal keeps the friend and says nothing.
    if (msg.result != 0) {
        RLogger("DeleteFriendRespCmd").warn("Friend removal refused: " + msg.resultText);
        return;
    }
    inject<UserFriends>().removeFriend(msg.uid, true);
}

}  // namespace okey
