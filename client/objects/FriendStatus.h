#pragma once
// Where a friend is.
namespace okey {

struct FriendStatus {
    static constexpr int INVITE = -1;
    static constexpr int NOT_ADDED = -2;
    static constexpr int OFFLINE = 0;
    static constexpr int LOBBY = 1;
    static constexpr int AVAILABLE = 2;  // at a table the player may join
    static constexpr int IN_GAME = 3;
    static constexpr int IN_SAME_GAME = 4;  // at the player's own table
};

}  // namespace okey
