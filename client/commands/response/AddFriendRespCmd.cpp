#include "commands/response/AddFriendRespCmd.h"

#include "models/UserFriends.h"
#include "utils/log/RLogger.h"

namespace okey {

void AddFriendRespCmd::execute() {
    const auto& msg = event().as<FriendMsg>();
    // A refused acceptance adds nobody and announces nothing.
    if (msg.hasResult && msg.result != 0) {
        RLogger("AddFriendRespCmd").warn("Friend acceptance refused: " + msg.resultText);
        return;
    }
    // The friend's record is the friends model's to read.
    inject<UserFriends>().addFriend(event().message);
}

}  // namespace okey
