#pragma once
// Friends between the players, their statuses and the pushes that tell them, the profile card,
// and what players report: complaints, feedback, error reports and mutes.
#include "Protocol.h"

namespace okey::devserver {

class World;
class Session;
struct Account;

// Where a friend is, as the friend list shows it.
namespace FriendStatus {
constexpr int OFFLINE = 0;
constexpr int LOBBY = 1;
constexpr int AVAILABLE = 2;     // at a table the viewer may join
constexpr int IN_GAME = 3;       // playing a hand
constexpr int IN_SAME_GAME = 4;  // at the viewer's own table
}  // namespace FriendStatus

class SocialService {
public:
    static constexpr int INGAME_FRIEND = 1;  // the friend kind of a friendship made by a request
    static constexpr int NOBODY = 1001;      // the other player is not there to reach
    static constexpr std::size_t MAX_FRIENDS = 200;
    static constexpr std::size_t MAX_REQUESTS = 50;  // waiting for one account's answer

    explicit SocialService(World& world) : world_(world) {}

    void profile(Session&, Account&, const Json&);
    void friendRequest(Session&, Account&, const Json&);
    void acceptFriend(Session&, Account&, const Json&);
    void deleteFriend(Session&, Account&, const Json&);
    void joinFriend(Session&, Account&, const Json&);
    void complaint(Session&, Account&, const Json&);
    void feedback(Session&, Account&, const Json&);
    void errorReport(Session&, Account&, const Json&);
    void mute(Session&, Account&, const Json&);

    // The sign-in reply's "roster": the account's friends, online ones with their status.
    Json roster(const Account& a) const;
    // Tells the account's friends when its status changed since they were last told.
    void noteStatus(Account& a);
    // A friend opened a table: the activity banner with its "Katıl".
    void tableOpened(const Account& owner);
    // The status of `a` as `viewer` sees it.
    int statusFor(const Account& a, const Account* viewer) const;

private:
    Json statusPush(const Account& a, const Account& viewer) const;
    void befriend(Account& a, Account& b);

    World& world_;
};

}  // namespace okey::devserver
