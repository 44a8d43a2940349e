#pragma once
// One friend. The lists of the account share these records, so a change shows in all of them.
#include <memory>
#include <string>

#include "objects/FriendStatus.h"
#include "objects/FriendTypes.h"

namespace okey {

struct Friend {
    bool self = false;  // the player's own entry at the end of the full list
    std::string name;
    std::string uid;
    double chips = 0;
    int status = FriendStatus::OFFLINE;
    std::string lastSeen;
    int fType = FriendTypes::FACEBOOK;
    int order = 0;
    int roomId = 0;
};

using FriendPtr = std::shared_ptr<Friend>;

}  // namespace okey
