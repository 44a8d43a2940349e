/*
 * Keeps the ranked accounts in an ordered set whose keys hold their own copy of the chips, so a
 * changed balance counts only once update has run.
 */
#include "Ranking.h"

#include <iterator>

#include "World.h"

namespace okey::devserver {

void Ranking::update(Account& a) {
    if (a.bot || (a.ranked && a.rankedChips == a.chips)) return;
    // The entry sits under the old amount, so it is erased before rankedChips is overwritten.
    if (a.ranked) order_.erase(Key{a.rankedChips, a.uid, &a});
    order_.insert(Key{a.chips, a.uid, &a});
    a.rankedChips = a.chips;
    a.ranked = true;
}

std::vector<const Account*> Ranking::top(std::size_t n) const {
    std::vector<const Account*> out;
    for (auto it = order_.begin(); it != order_.end() && out.size() < n; ++it) out.push_back(it->account);
    return out;
}

int Ranking::placeOf(const Account& a) const {
    if (!a.ranked) return -1;
    const auto it = order_.find(Key{a.rankedChips, a.uid, &a});
    return it == order_.end() ? -1 : static_cast<int>(std::distance(order_.begin(), it));
}

}  // namespace okey::devserver
