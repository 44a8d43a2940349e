#include "commands/response/DeleteFriendRespCmd.h"

#include "models/UserFriends.h"

namespace okey {

void DeleteFriendRespCmd::execute() {
    const auto& msg = event().as<FriendMsg>();
    // With a result (whatever its value) the reply to the player's own removal, which says so;
    // without one the other player ended the friendship.
    inject<UserFriends>().removeFriend(msg.uid, msg.hasResult);
}

}  // namespace okey
