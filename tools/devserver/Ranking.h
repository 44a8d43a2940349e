#pragma once
// The players (not bots) ordered by chips, most first, kept as their chips change, so the
// leaderboard reads its head and a profile its place without sorting every account.
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace okey::devserver {

struct Account;

class Ranking {
public:
    // Puts the account where its chips now place it (nothing to do when they did not change).
    void update(Account& a);
    // The first `n` accounts, most chips first; equal amounts by uid.
    std::vector<const Account*> top(std::size_t n) const;
    // The account's place counted from 0, or -1 when it is not ranked.
    int placeOf(const Account& a) const;
    std::size_t size() const { return order_.size(); }

private:
    struct Key {
        double chips;
        std::string uid;
        const Account* account;
        bool operator<(const Key& o) const { return chips != o.chips ? chips > o.chips : uid < o.uid; }
    };
    std::set<Key> order_;
};

}  // namespace okey::devserver
