#pragma once
// One player on the player's blacklist.
#include <string>

namespace okey {

struct BlacklistItem {
    std::string blacklistedUid;
    std::string blacklistedName;
    int id = 0;
};

}  // namespace okey
