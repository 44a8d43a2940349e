#include "commands/response/AddFriendRespCmd.h"

#include "models/UserFriends.h"

namespace okey {

void AddFriendRespCmd::execute() {
    // The reply to the player's own acceptance and the push of one accepted elsewhere alike: the
    // friend is added whatever result came. The record is the friends model's to read.
    inject<UserFriends>().addFriend(event().message);
}

}  // namespace okey
