#pragma once
// What the friend request dialog opens with: who asks.
#include <string>

namespace okey {

struct FriendRequestParams {
    std::string uid;
    std::string name;
};

}  // namespace okey
