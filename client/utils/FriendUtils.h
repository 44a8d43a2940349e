#pragma once
// How many friend requests the player sent to each player in this run; two at most. Never
// emptied: a reconnect or a new sign-in keeps the counts.
#include <map>
#include <string>

namespace okey {

class FriendUtils {
public:
    static constexpr int MAX_SENDABLE_REQUESTS = 2;

    static FriendUtils& instance();

    bool canSendRequestTo(const std::string& uid) const;
    // Counts one more request; sending it is the service's job.
    void sendFriendRequest(const std::string& uid) { ++sent_[uid]; }

    void reset() { sent_.clear(); }  // for tests

private:
    FriendUtils() = default;
    std::map<std::string, int> sent_;
};

}  // namespace okey
