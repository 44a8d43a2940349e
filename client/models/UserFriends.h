#pragma once
// The player's friends: the full list (every friend, then the player's own entry), the online and
// offline lists and the map by uid. Filled at each full sign-in from the roster and changed in
// between only by the friend messages. Every friend operation of the account is here.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "objects/Friend.h"
#include "platform/mvc/Injector.h"

namespace okey {

class UserFriends {
public:
    using Json = nlohmann::ordered_json;

    explicit UserFriends(platform::mvc::Injector& injector) : injector_(injector) {}

    // From the roster {"online": [...], "offline": [...]}: the lists are rebuilt, the map is
    // written over and never cleared.
    void initFriends(const Json& roster);
    // A friendship the server confirmed ("uid", "name", "chips"): a new in-game friend, offline.
    void addFriend(const Json& message);
    void removeFriend(const std::string& uid, bool showAlert = false);
    // Absent values keep what the friend had.
    void friendStatusChanged(const std::string& uid, int status, std::optional<int> roomId,
                             std::optional<double> chips);

    // The steps of a status change. userWentOffline: whether the friend was online and has moved
    // to the end of the offline list with status 0. updateFriendStatus writes into the map's record.
    bool userWentOffline(const std::string& uid);
    void removeUserFromOfflines(const std::string& uid);
    void updateFriendStatus(const std::string& uid, int status, std::optional<int> roomId, std::optional<double> chips);

    // The friend record, or null for a uid that is no friend (the own entry is none).
    FriendPtr friendOf(const std::string& uid) const;
    // False before the first roster.
    bool isMyFriend(const std::string& uid) const { return friendOf(uid) != nullptr; }
    int getFriendType(const std::string& uid) const;
    // Sorted by chips, highest first, on the first call; the same list afterwards.
    const std::vector<FriendPtr>& getFriendLeaderboard();

    const std::vector<FriendPtr>& friends() const { return friends_; }
    const std::vector<FriendPtr>& onlines() const { return onlines_; }
    const std::vector<FriendPtr>& offlines() const { return offlines_; }

private:
    void raise(const char* type);

    platform::mvc::Injector& injector_;
    std::vector<FriendPtr> friends_;
    std::vector<FriendPtr> onlines_;
    std::vector<FriendPtr> offlines_;
    std::map<std::string, FriendPtr> map_;
    std::optional<std::vector<FriendPtr>> leaderboard_;
};

}  // namespace okey
