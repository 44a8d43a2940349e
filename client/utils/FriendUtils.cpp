/*
 * Allows another friend request while the id has no count yet or one below the limit.
 */
#include "utils/FriendUtils.h"

namespace okey {

FriendUtils& FriendUtils::instance() {
    static FriendUtils utils;
    return utils;
}

bool FriendUtils::canSendRequestTo(const std::string& uid) const {
    auto it = sent_.find(uid);
    return it == sent_.end() || it->second < MAX_SENDABLE_REQUESTS;
}

}  // namespace okey
