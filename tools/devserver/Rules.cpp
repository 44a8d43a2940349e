/*
 * Decides whether tiles form sets, runs or pairs, and searches hands for a finish. groupPasses and
 * pairPasses are the common tests: checkFinish applies them to the groups a player sent, and the
 * searches build their candidates on them, so a finish found here is judged by the same rules.
 * findFinish tries each tile as the one thrown and gives the other 14 to findGroups, a
 * backtracking search, and to findPairs, which pairs greedily. leastUseful and completesGroup
 * weigh single tiles without searching the whole hand.
 */
#include "Rules.h"

#include <algorithm>
#include <functional>

namespace okey::devserver {

namespace {

// A set: three or four tiles of one number in different colours, jokers standing for the
// colours missing.
bool isSet(std::span<const int> tiles, std::size_t size, const Indicator& ind) {
    // `size` counts the jokers while `tiles` leaves them out. Two 7s of different colours plus a
    // joker arrive as two tiles with size 3.
    if (size < 3 || size > 4) return false;
    unsigned colors = 0;
    for (int t : tiles) {
        // One bit per colour: a second tile of a colour already seen fails the set, even when the
        // numbers agree.
        const unsigned bit = 1u << ind.color(t);
        if ((colors & bit) || ind.number(t) != ind.number(tiles.front())) return false;
        colors |= bit;
    }
    return true;
}

// A run: 3 to 13 consecutive numbers of one colour, jokers in the gaps or at either end. The
// 1 follows the 13 as well as coming before the 2, but nothing follows it after the 13: the
// run is a window of 1..13, 1 (the last place, 14, is the 1 after the 13).
bool isRun(std::span<const int> tiles, std::size_t size, const Indicator& ind) {
    if (size < 3 || size > 13) return false;
    unsigned numbers = 0;
    for (int t : tiles) {
        // A repeated number can't be in one run, so it fails here. The window test below relies on
        // the numbers being distinct: the places left over then equal the jokers exactly.
        const unsigned bit = 1u << ind.number(t);
        if ((numbers & bit) || ind.color(t) != ind.color(tiles.front())) return false;
        numbers |= bit;
    }
    const int length = static_cast<int>(size);
    // Slides a window as long as the group over places 1 to 14. For 12, 13, 1 the window 12..14
    // fits, the 1 taking place 14. For 13, 1, 2 no window does: 12..14 leaves out the 2 and 1..3
    // leaves out the 13. For 5, 8 and two jokers, 5..8 fits.
    for (int low = 1; low + length - 1 <= 14; ++low) {
        const int high = low + length - 1;
        const bool fits = std::all_of(tiles.begin(), tiles.end(), [&](int t) {
            const int n = ind.number(t);
            return (n >= low && n <= high) || (n == 1 && high == 14);
        });
        if (fits) return true;
    }
    return false;
}

// Depth-first split of 14 tiles into groups: the lowest tile left (by colour, then number) is
// in a set of its number or in a run of its colour that it starts (jokers may stand below it),
// or, for a 1, a run it closes after the 13.
class Splitter {
public:
    Splitter(std::span<const int> tiles, const Indicator& ind) : ind_(ind) {
        for (int id : tiles) {
            if (ind.isJoker(id)) jokers_.push_back(id);
            else tiles_.push_back(id);
        }
        // split depends on this order: the first unused tile is the lowest of its colour, so a run
        // holding it has only jokers below it, except when a 1 closes the run.
        std::stable_sort(tiles_.begin(), tiles_.end(), [&](int a, int b) {
            return ind.color(a) != ind.color(b) ? ind.color(a) < ind.color(b) : ind.number(a) < ind.number(b);
        });
        used_.assign(tiles_.size(), false);
    }

    // Meant for one call per Splitter, since a successful search leaves its groups in out_ and its
    // marks in used_.
    std::optional<Groups> solve() {
        if (split(jokers_.size())) return out_;
        return std::nullopt;
    }

private:
    // Returns the first unused copy. The two copies of a face are interchangeable in groups, so
    // trying the other would gain nothing.
    int find(int color, int number) const {
        for (std::size_t i = 0; i < tiles_.size(); ++i)
            if (!used_[i] && ind_.color(tiles_[i]) == color && ind_.number(tiles_[i]) == number)
                return static_cast<int>(i);
        return -1;
    }

    // Tries a group made of tiles by index plus `jokers` jokers, then the rest.
    bool tryGroup(const std::vector<int>& picks, std::size_t jokers, std::size_t jokersLeft) {
        if (jokers > jokersLeft) return false;
        std::vector<int> group;
        group.reserve(picks.size() + jokers);
        for (int i : picks) group.push_back(tiles_[static_cast<std::size_t>(i)]);
        // Jokers are taken from the end of the first jokersLeft, so the deeper search can use the
        // ones before them. With two left and one needed, jokers_[1] goes in and jokers_[0]
        // remains.
        for (std::size_t k = 0; k < jokers; ++k) group.push_back(jokers_[jokersLeft - 1 - k]);
        if (!groupPasses(group, ind_)) return false;
        for (int i : picks) used_[static_cast<std::size_t>(i)] = true;
        out_.push_back(group);
        // On success the marks and the group stay, which is how out_ fills up. On failure both are
        // undone, so the caller can try its next candidate from the same state.
        if (split(jokersLeft - jokers)) return true;
        out_.pop_back();
        for (int i : picks) used_[static_cast<std::size_t>(i)] = false;
        return false;
    }

    bool split(std::size_t jokersLeft) {
        const auto first = std::find(used_.begin(), used_.end(), false);
        // All tiles placed is not enough: a joker left over would belong to no group, so this
        // branch fails and the search backs up.
        if (first == used_.end()) return jokersLeft == 0;
        const int x = static_cast<int>(first - used_.begin());
        const int c = ind_.color(tiles_[static_cast<std::size_t>(x)]);
        const int n = ind_.number(tiles_[static_cast<std::size_t>(x)]);

        // Sets of its number: any choice of the other colours present, filled with jokers.
        for (int mask = 0; mask < 16; ++mask) {
            // Each mask bit is another colour to include, so masks with the tile's own colour are
            // skipped. Mask 0 leaves the tile alone, which can still make a set with two jokers.
            if (mask & (1 << c)) continue;
            used_[static_cast<std::size_t>(x)] = true;
            std::vector<int> picks{x};
            bool ok = true;
            for (int other = 0; other < 4 && ok; ++other) {
                if (!(mask & (1 << other))) continue;
                const int i = find(other, n);
                if (i < 0) ok = false;
                else picks.push_back(i), used_[static_cast<std::size_t>(i)] = true;
            }
            // The marks served only while the colours were being picked. They come off for failed
            // masks too, and tryGroup sets its own.
            for (int i : picks) used_[static_cast<std::size_t>(i)] = false;
            if (!ok) continue;
            for (std::size_t j = 0; j <= jokersLeft; ++j) {
                const std::size_t size = picks.size() + j;
                if (size >= 3 && size <= 4 && tryGroup(picks, j, jokersLeft)) return true;
            }
        }
        // Runs from it upwards, with up to jokersLeft jokers below it.
        for (std::size_t below = 0; below <= jokersLeft && static_cast<int>(below) < n; ++below)
            if (extend({x}, c, n + 1, below, jokersLeft, n == 1 ? 13 : 14)) return true;
        // A 1 closing a run after the 13: s .. 13, 1.
        if (n == 1)
            for (int start = 12; start >= 2; --start)
                if (closeAfter13({x}, c, start, jokersLeft)) return true;
        return false;
    }

    // Grows a run by the next number (a tile, or a joker), trying every length of 3 or more.
    bool extend(const std::vector<int>& picks, int c, int next, std::size_t jokers, std::size_t jokersLeft, int top) {
        // Shorter runs are tried first; if the remaining tiles can't be split, the run grows by
        // one more number.
        if (picks.size() + jokers >= 3 && tryGroup(picks, jokers, jokersLeft)) return true;
        if (next > top || picks.size() + jokers >= 13) return false;
        // Place 14 is the 1 after the 13. A run that begins with the 1 gets 13 as its top, so it
        // never reaches this place.
        const int number = next == 14 ? 1 : next;
        for (int x : picks) used_[static_cast<std::size_t>(x)] = true;
        const int i = find(c, number);
        for (int x : picks) used_[static_cast<std::size_t>(x)] = false;
        if (i >= 0) {
            auto with = picks;
            with.push_back(i);
            if (extend(with, c, next + 1, jokers, jokersLeft, top)) return true;
        }
        // A joker may stand for the number even when its tile is there. After 5, 6 it can be the
        // 7, leaving the real 7 for another group.
        return jokers < jokersLeft && extend(picks, c, next + 1, jokers + 1, jokersLeft, top);
    }

    // Takes each number from `start` to 13 that is still free and counts a joker for each one
    // missing. With start 11 and only 11 and 13 found, the 12 costs one joker and the group is 1,
    // 11, 13 and the joker. `picks` is a copy, so each start begins with the 1 alone.
    bool closeAfter13(std::vector<int> picks, int c, int start, std::size_t jokersLeft) {
        std::size_t jokers = 0;
        for (int x : picks) used_[static_cast<std::size_t>(x)] = true;
        for (int number = start; number <= 13; ++number) {
            const int i = find(c, number);
            if (i >= 0) picks.push_back(i), used_[static_cast<std::size_t>(i)] = true;
            else ++jokers;
        }
        for (int x : picks) used_[static_cast<std::size_t>(x)] = false;
        return jokers <= jokersLeft && tryGroup(picks, jokers, jokersLeft);
    }

    const Indicator& ind_;
    std::vector<int> tiles_;
    std::vector<int> jokers_;
    std::vector<bool> used_;
    Groups out_;
};

}  // namespace

// One bad id fails the whole group. Jokers are dropped from the list but still count in
// group.size(), which tells isSet and isRun how many places they fill. An empty group fails both.
bool groupPasses(std::span<const int> group, const Indicator& ind) {
    std::vector<int> tiles;  // the group without its jokers; a fake okey is the okey's face
    tiles.reserve(group.size());
    for (int id : group) {
        if (!isTileId(id)) return false;
        if (!ind.isJoker(id)) tiles.push_back(id);
    }
    return isSet(tiles, group.size(), ind) || isRun(tiles, group.size(), ind);
}

bool pairPasses(std::span<const int> pair, const Indicator& ind, bool shownIndicator) {
    // Equal ids mean the same physical tile named twice, not two copies of a face.
    if (pair.size() != 2 || !isTileId(pair[0]) || !isTileId(pair[1]) || pair[0] == pair[1]) return false;
    auto joker = [&](int id) { return ind.isJoker(id) || (shownIndicator && ind.isIndicatorCopy(id)); };
    if (joker(pair[0]) || joker(pair[1])) return true;
    // In a pair a fake okey matches only the other fake or a joker, unlike in sets and runs, where
    // it has the okey's face.
    if (isFakeOkey(pair[0]) || isFakeOkey(pair[1])) return isFakeOkey(pair[0]) && isFakeOkey(pair[1]);
    // The two copies of a face are 52 ids apart: 3 and 55 both leave 3.
    return pair[0] % 52 == pair[1] % 52;
}

FinishVerdict checkFinish(std::span<const int> held, int thrown, const Groups& groups, const Indicator& ind,
                          bool wentDouble, bool shownIndicator) {
    FinishVerdict v;
    std::vector<int> mine(held.begin(), held.end());
    std::sort(mine.begin(), mine.end());
    std::vector<int> sent{thrown};
    for (const auto& g : groups) sent.insert(sent.end(), g.begin(), g.end());
    std::sort(sent.begin(), sent.end());
    // Comparing sorted lists catches a missing, foreign or repeated tile at once, whatever order
    // the groups came in.
    if (mine.size() != 15 || sent != mine) {
        v.code = FINISH_NOT_FINISHED;
        v.why = "the tiles sent are not the 15 it holds";
        return v;
    }
    const bool allPairs =
        groups.size() == 7 && std::all_of(groups.begin(), groups.end(), [](const auto& g) { return g.size() == 2; });
    // Seven groups of two are judged as pairs whether or not the player went double, since two
    // tiles can't pass as a set or run. Only here does a shown indicator matter.
    if (allPairs) {
        v.pairs = true;
        v.code =
            std::all_of(groups.begin(), groups.end(), [&](const auto& g) { return pairPasses(g, ind, shownIndicator); })
                ? FINISH_OK
                : FINISH_CHECK_FAILED;
        if (v.code) v.why = "a pair is no pair";
        return v;
    }
    // Who went double finishes with pairs only.
    if (wentDouble) {
        // The code keeps its default, FINISH_CHECK_FAILED.
        v.why = "it went double and sent no seven pairs";
        return v;
    }
    v.code = std::all_of(groups.begin(), groups.end(), [&](const auto& g) { return groupPasses(g, ind); })
                 ? FINISH_OK
                 : FINISH_CHECK_FAILED;
    if (v.code) v.why = "a group is neither a set nor a run";
    return v;
}

std::optional<Groups> findGroups(std::span<const int> tiles, const Indicator& indicator) {
    if (tiles.size() != 14) return std::nullopt;
    return Splitter(tiles, indicator).solve();
}

std::optional<Groups> findPairs(std::span<const int> tiles, const Indicator& ind) {
    if (tiles.size() != 14) return std::nullopt;
    std::vector<int> jokers, rest;
    for (int id : tiles) (ind.isJoker(id) ? jokers : rest).push_back(id);
    Groups pairs;
    std::vector<bool> used(rest.size(), false);
    std::vector<int> singles;
    for (std::size_t i = 0; i < rest.size(); ++i) {
        if (used[i]) continue;
        used[i] = true;
        bool paired = false;
        // Greedy pairing loses nothing: among tiles that aren't jokers, matching means the same
        // face or both fake, so any partner is as good as another.
        for (std::size_t j = i + 1; j < rest.size() && !paired; ++j)
            if (!used[j] && pairPasses(std::vector<int>{rest[i], rest[j]}, ind)) {
                used[j] = true;
                pairs.push_back({rest[i], rest[j]});
                paired = true;
            }
        if (!paired) singles.push_back(rest[i]);
    }
    // Every unmatched tile costs a joker. Thirteen other tiles in six pairs and a single, plus one
    // joker, make seven pairs.
    for (int s : singles) {
        if (jokers.empty()) return std::nullopt;
        pairs.push_back({s, jokers.back()});
        jokers.pop_back();
    }
    if (jokers.size() == 2) pairs.push_back({jokers[0], jokers[1]});
    if (pairs.size() != 7) return std::nullopt;
    return pairs;
}

std::optional<Finish> findFinish(std::span<const int> held, const Indicator& ind, bool pairsOnly) {
    if (held.size() != 15) return std::nullopt;
    // Jokers are thrown last: a finish that keeps them is as good and keeps the hand honest.
    std::vector<int> order(held.begin(), held.end());
    // The partition is stable, so among the other tiles the first in hand order that leaves a
    // finish is thrown.
    std::stable_partition(order.begin(), order.end(), [&](int id) { return !ind.isJoker(id); });
    for (int thrown : order) {
        std::vector<int> rest;
        // Filtering by id relies on the held ids being distinct; a repeated one would leave fewer
        // than 14 tiles, which both searches refuse.
        for (int id : held)
            if (id != thrown) rest.push_back(id);
        if (!pairsOnly)
            if (auto g = findGroups(rest, ind)) return Finish{thrown, *g, false};
        // Pairs are tried after groups for the same tile, so a pairs finish on an earlier tile
        // comes before a normal finish on a later one.
        if (auto p = findPairs(rest, ind)) return Finish{thrown, *p, true};
    }
    return std::nullopt;
}

namespace {

int neighbours(std::span<const int> hand, int tile, const Indicator& ind) {
    int score = 0;
    for (int other : hand) {
        if (other == tile) continue;
        if (ind.isJoker(other)) continue;
        const int dn = std::abs(ind.number(other) - ind.number(tile));
        if (ind.color(other) == ind.color(tile)) {
            // A difference of 12 is the 1 beside the 13, and 11 covers the 1 and the 12. A tile
            // whose hand has the next number, the one after it and its own number in another
            // colour scores 2 + 1 + 2 = 5.
            if (dn == 1 || dn == 12) score += 2;
            else if (dn == 2 || dn == 11) score += 1;
        } else if (dn == 0) {
            score += 2;
        }
    }
    return score;
}

}  // namespace

int leastUseful(std::span<const int> hand, const Indicator& ind) {
    int best = -1;
    int bestScore = 0;
    for (int id : hand) {
        if (ind.isJoker(id)) continue;
        const int s = neighbours(hand, id, ind);
        // Equal scores go to the higher id, so the choice doesn't depend on the order of the hand.
        if (best < 0 || s < bestScore || (s == bestScore && id > best)) best = id, bestScore = s;
    }
    // A hand of nothing but jokers gives its first tile, and an empty hand gives -1.
    return best >= 0 ? best : (hand.empty() ? -1 : hand.front());
}

bool completesGroup(std::span<const int> hand, int tile, const Indicator& ind) {
    // A joker counts as completing a group whatever the hand holds, even an empty one.
    if (ind.isJoker(tile)) return true;
    for (std::size_t i = 0; i < hand.size(); ++i)
        for (std::size_t j = i + 1; j < hand.size(); ++j) {
            // Jokers in the hand are passed over, so the tile has to form the group with two
            // ordinary tiles.
            if (ind.isJoker(hand[i]) || ind.isJoker(hand[j])) continue;
            const int g[3] = {hand[i], hand[j], tile};
            if (groupPasses(g, ind)) return true;
        }
    return false;
}

}  // namespace okey::devserver
