/*
 * Decides whether a hand may finish, either as blocks or as seven pairs. For blocks, each list of
 * ids is turned into values sorted by colour and number, the real okeys are taken out and counted,
 * and the rest is tried first as a set, then as a run. The pair check works on raw ids instead,
 * and lets a shown indicator's face count as a joker too. Both read GameVars, so the indicator
 * must be set first.
 */
#include "game/GameUtils.h"

#include <algorithm>

#include "game/GameVars.h"

namespace okey {

// Comparing neighbours is enough because the input is sorted by colour: two tiles of one colour
// would stand side by side.
bool GameUtils::checkSameNumber(std::span<const TileValue> tiles, int okeyCount) {
    if (static_cast<int>(tiles.size()) + okeyCount < 3) return false;
    for (std::size_t i = 1; i < tiles.size(); ++i)
        if (tiles[i].color == tiles[i - 1].color || tiles[i].number != tiles[i - 1].number) return false;
    return true;
}

bool GameUtils::checkSameSuits(std::span<const TileValue> tiles, int okeyCount) {
    const int n = static_cast<int>(tiles.size());
    for (int i = 1; i < n; ++i)
        if (tiles[i].color != tiles[i - 1].color || tiles[i].number == tiles[i - 1].number) return false;
    // Also keeps tiles[1] and the modulo below within bounds. One tile with two jokers fails here,
    // but checkBlock accepts it through checkSameNumber.
    if (n < 2 || n + okeyCount < 3) return false;
    int used = 0;
    int expected = tiles[1].number + 1;
    int k = 2 % n;
    // Walks upward from the second tile, spending a joker on each missing number. For 3, 5, 7 and
    // two jokers, 6 costs one and the other fills the 4 between the first two. For 1, 11, 13 and
    // one joker, 12 costs it and the 1 closes the run after 13.
    while (used <= okeyCount) {
        if (k == 0) {
            // Every tile after the first two is matched: the jokers left close the gap between
            // the first two, or run from the last tile up to 13 with the 1 after it.
            if (tiles[1].number - tiles[0].number <= 1 + okeyCount - used) return true;
            return tiles[0].number == 1 && 13 - tiles[n - 1].number <= okeyCount - used;
        }
        if (expected != tiles[k].number) ++used;
        else k = (k + 1) % n;
        ++expected;
    }
    return false;
}

std::vector<TileValue> GameUtils::sortedGroup(std::span<const int> block) {
    std::vector<TileValue> values;
    values.reserve(block.size());
    for (int id : block) values.push_back(TileValue::of(id));
    std::stable_sort(values.begin(), values.end(), TileValue::colorThenNumberLess);
    return values;
}

bool GameUtils::checkBlock(std::span<const TileValue> sorted) {
    std::vector<TileValue> others;
    others.reserve(sorted.size());
    int jokers = 0;
    for (const auto& t : sorted) {
        // A real okey is a joker; a fake okey already carries the okey's colour and number.
        if (GameVars::isOkey(t.id)) ++jokers;
        else others.push_back(t);
    }
    return checkSameNumber(others, jokers) || checkSameSuits(others, jokers);
}

bool GameUtils::checkFinishedHand(const std::vector<std::vector<int>>& blocks) {
    for (const auto& b : blocks)
        if (!checkBlock(sortedGroup(b))) return false;
    return true;
}

std::optional<std::vector<std::pair<int, int>>> GameUtils::groupsOfDouble(std::span<const int> ids) {
    auto isJoker = [](int id) { return GameVars::isOkey(id) || (GameVars::gostergeShown && GameVars::isGosterge(id)); };
    auto present = [&](int id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); };
    std::vector<std::pair<int, int>> pairs;
    std::vector<int> jokers, singles, paired;
    pairs.reserve(7);
    auto isPaired = [&](int id) { return std::find(paired.begin(), paired.end(), id) != paired.end(); };
    for (int x : ids) {
        if (isPaired(x)) continue;
        if (isJoker(x)) {
            jokers.push_back(x);
        } else if (TileValue::isFakeOkey(x)) {
            const int twin = x == TileValue::FAKE_OKEY_1 ? TileValue::FAKE_OKEY_2 : TileValue::FAKE_OKEY_1;
            if (present(twin)) {
                pairs.push_back({TileValue::FAKE_OKEY_1, TileValue::FAKE_OKEY_2});
                paired.push_back(TileValue::FAKE_OKEY_1);
                paired.push_back(TileValue::FAKE_OKEY_2);
            } else {
                // A lone fake okey is the okey's face, whose copies are both jokers: only a joker
                // pairs it.
                singles.push_back(x);
            }
        } else {
            // The two copies of a tile are 52 apart: 5 pairs with 57.
            const int other = x >= 52 ? x - 52 : x + 52;
            if (present(other)) {
                pairs.push_back({x, other});
                paired.push_back(x);
                paired.push_back(other);
            } else {
                singles.push_back(x);
            }
        }
    }
    if (pairs.size() == 7) return pairs;
    // With five pairs, one single and three jokers, the single takes one joker, making six pairs,
    // and the last two jokers form the seventh.
    for (int s : singles) {
        if (jokers.empty()) return std::nullopt;
        pairs.push_back({s, jokers.back()});
        jokers.pop_back();
    }
    if (pairs.size() == 7) return pairs;
    if (pairs.size() == 6 && jokers.size() == 2) {
        pairs.push_back({jokers[0], jokers[1]});
        return pairs;
    }
    return std::nullopt;
}

}  // namespace okey
