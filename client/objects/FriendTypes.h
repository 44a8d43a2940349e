#pragma once
// The kind of a friendship.
namespace okey {

struct FriendTypes {
    static constexpr int NONE = -1;  // not a friend
    static constexpr int FACEBOOK = 0;
    static constexpr int INGAME = 1;  // made in the game; only these can be removed
};

}  // namespace okey
