/*
 * Turns a hand of tile ids into slots on a RackGrid. The finders for runs and sets reorder a
 * working list until each group lies in one unbroken stretch, then cut those stretches out and
 * leave the loose tiles behind. The placers write groups and loose tiles from a start slot that
 * carries over from one call to the next, so the order of the calls is the order on the rack;
 * placing the loose tiles resets that slot. The winner's layout keeps no such state and leaves out
 * whatever does not fit.
 */
#include "game/RackArranger.h"

#include <algorithm>
#include <optional>

#include "game/GameVars.h"
#include "game/TileValue.h"

namespace okey {
namespace {

bool sameColor(int a, int b) { return TileValue::of(a).color == TileValue::of(b).color; }

// Moves the tile right behind the group to just in front of it, so the group stays unbroken. With
// a group at 2 to 4 and from 5, the tile lands at 2 and the group becomes 3 to 5. Tiles before
// startIndex keep their positions, which keeps groups recorded earlier valid.
void moveBefore(std::vector<int>& list, std::size_t from, TileGroup& group) {
    const int t = list[from];
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(from));
    list.insert(list.begin() + group.startIndex, t);
    ++group.startIndex;
    group.lastIndex = static_cast<int>(from);
}

// Takes the accepted groups out of the list, in list order, by the positions they hold.
void takeOut(std::vector<int>& list, const std::vector<TileGroup>& groups) {
    // The stored positions date from before any erasing, so each is shifted by what is already
    // gone: with groups at 0 to 2 and 4 to 6, the second is erased from position 1. This needs
    // groups in rising order without overlap.
    int removed = 0;
    for (const auto& g : groups) {
        const int size = static_cast<int>(g.tiles.size());
        const int first = g.startIndex - removed;
        if (first < 0 || first + size > static_cast<int>(list.size())) continue;
        list.erase(list.begin() + first, list.begin() + first + size);
        removed += size;
    }
}

}  // namespace

void RackArranger::sortByFace(std::vector<int>& ids) {
    std::stable_sort(ids.begin(), ids.end(),
                     [](int a, int b) { return TileValue::faceKey(a) < TileValue::faceKey(b); });
}

void RackArranger::sortByNumber(std::vector<int>& ids) {
    std::stable_sort(ids.begin(), ids.end(),
                     [](int a, int b) { return TileValue::numberKey(a) < TileValue::numberKey(b); });
}

// When put refuses because the id is already on the grid, that tile stays where it is. On a full
// rack nothing is placed.
void RackArranger::place(RackGrid& grid, int id, int row, int col) {
    // A layout that runs past the last slot puts the tile in the first empty slot rather than
    // leaving it off the rack.
    if (!grid.put(id, row, col) && !grid.contains(id)) grid.put(id);
}

// Needs the list sorted by face, since a run is only seen when its tiles follow one another.
// Positions are recorded during the scan and cut out at the end; later moves never reach back into
// a closed run.
std::vector<TileGroup> RackArranger::takeRuns(std::vector<int>& list) {
    std::vector<TileGroup> runs;
    if (list.empty()) return runs;
    std::optional<TileGroup> run;
    int prev = list[0];
    for (std::size_t i = 1; i < list.size(); ++i) {
        const int t = list[i];
        // An okey steps in front of the run, or of the previous tile, and prev is left unchanged
        // so the tiles around it can still join. For 5, okey, 6 the list becomes okey, 5, 6 and
        // the run starts at index 1.
        if (GameVars::isOkey(t)) {
            if (run) moveBefore(list, i, *run);
            else std::swap(list[i - 1], list[i]);
            continue;
        }
        const TileValue tv = TileValue::of(t), pv = TileValue::of(prev);
        if (tv.color == pv.color && tv.number == pv.number + 1) {
            if (!run) run = TileGroup{{prev, t}, static_cast<int>(i) - 1, static_cast<int>(i)};
            else {
                run->tiles.push_back(t);
                run->lastIndex = static_cast<int>(i);
            }
        } else if (tv.color == pv.color && tv.number == pv.number && run) {
            moveBefore(list, i, *run);  // a second copy waits in front of the run
        } else {
            // Two tiles are not a run; they stay in the list for the sets or the rest.
            if (run && run->tiles.size() > 2) runs.push_back(*run);
            run.reset();
        }
        prev = t;
    }
    // The loop closes a run only when another tile breaks it, so the one still open at the end is
    // closed here.
    if (run && run->tiles.size() > 2) runs.push_back(*run);
    takeOut(list, runs);
    return runs;
}

// Sorting by number brings equal numbers together, so a set can only grow until the number
// changes. Each colour enters a set once; repeats are moved in front of it.
std::vector<TileGroup> RackArranger::takeSets(std::vector<int>& list) {
    std::vector<TileGroup> sets;
    if (list.empty()) return sets;
    sortByNumber(list);
    std::optional<TileGroup> set;
    int moved = 0;
    auto close = [&] {
        if (!set) return;
        const auto size = set->tiles.size();
        if (size >= 3 && size <= 4) {
            // Traced without okeys, colours A B C A B C of one number give a first set at 0 to 2.
            // The three repeats are moved ahead one by one, so that set ends at 3 to 5 with moved
            // at 3, and the repeats at 0 to 2 become the second set. It is pushed first because
            // takeOut needs rising positions.
            if (moved >= 3 && moved <= 4 && set->startIndex - moved >= 0) {
                // The second copies moved aside form a set of their own, placed first.
                TileGroup second;
                second.startIndex = set->startIndex - moved;
                second.lastIndex = set->startIndex - 1;
                second.tiles.assign(list.begin() + second.startIndex, list.begin() + set->startIndex);
                sets.push_back(std::move(second));
            }
            sets.push_back(*set);
        }
        set.reset();
    };
    int prev = list[0];
    for (std::size_t i = 1; i < list.size(); ++i) {
        const int t = list[i];
        const int ii = static_cast<int>(i);
        if (TileValue::numberKey(t) == TileValue::numberKey(prev)) {
            if (!set) {
                // With a repeated colour or an okey in prev, the set starts from t alone and prev
                // stays in front of it. Such a set of one counts only if it grows to three before
                // the number changes.
                if (sameColor(t, prev) || GameVars::isOkey(prev)) {
                    set = TileGroup{{t}, ii, ii};
                } else if (GameVars::isOkey(t)) {
                    std::swap(list[i - 1], list[i]);
                    set = TileGroup{{prev}, ii, ii};
                } else {
                    set = TileGroup{{prev, t}, ii - 1, ii};
                }
            } else {
                const bool colorIn =
                    std::any_of(set->tiles.begin(), set->tiles.end(), [&](int s) { return sameColor(s, t); });
                if (colorIn || GameVars::isOkey(t)) {
                    if (!GameVars::isOkey(t)) ++moved;
                    moveBefore(list, i, *set);
                } else {
                    set->tiles.push_back(t);
                    set->lastIndex = ii;
                }
            }
        } else {
            close();
            moved = 0;
        }
        prev = t;
    }
    close();
    takeOut(list, sets);
    return sets;
}

// Matches by colour and number alone, with no special case for okeys. The partner is searched from
// the end, so of three equal tiles the first and last pair up and the middle one stays. Partners
// may lie far apart, hence no positions (-1) and a compaction here instead of takeOut.
std::vector<TileGroup> RackArranger::takePairs(std::vector<int>& list) {
    std::vector<TileGroup> pairs;
    std::vector<char> paired(list.size(), 0);
    for (std::size_t a = 0; a < list.size(); ++a) {
        if (paired[a]) continue;
        const TileValue va = TileValue::of(list[a]);
        for (std::size_t b = list.size(); b-- > a + 1;) {
            if (paired[b]) continue;
            const TileValue vb = TileValue::of(list[b]);
            if (va.color == vb.color && va.number == vb.number) {
                paired[a] = paired[b] = 1;
                pairs.push_back({{list[a], list[b]}, -1, -1});
                break;
            }
        }
    }
    std::size_t w = 0;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (!paired[i]) list[w++] = list[i];
    list.resize(w);
    return pairs;
}

void RackArranger::putValidTileGroups(const std::vector<TileGroup>& groups, RackGrid& grid) {
    int col = startCol_, row = startRow_;
    for (const auto& g : groups) {
        const int size = static_cast<int>(g.tiles.size());
        // A group is not split while it fits in a row: four tiles from column 8 end in column 11,
        // from column 9 they start the next row. A run of 13 is longer than a row, and place finds
        // a slot for its last tile.
        if (col >= RackGrid::COLS || col + size - 1 >= RackGrid::COLS) {
            col = 0;
            ++row;
        }
        for (int id : g.tiles) place(grid, id, row, col++);
        ++col;
    }
    // The column is already past the gap after the last group, so the next call continues from
    // there without touching it.
    startCol_ = col;
    startRow_ = row;
}

void RackArranger::putUnvalidHandOnIstaka(std::span<const int> deck, RackGrid& grid) {
    int col = startCol_, row = startRow_;
    for (int id : deck) {
        // A gap does not wrap by itself. After a tile in column 11, a gap moves the column from 12
        // to 13 and the next tile starts the new row at 0, so no row opens with a gap.
        if (id == -1) {
            ++col;
            continue;
        }
        if (col >= RackGrid::COLS) {
            col = 0;
            ++row;
        }
        place(grid, id, row, col++);
    }
    resetStartColRow();
}

void RackArranger::seri(std::span<const int> hand, RackGrid& grid) {
    std::vector<int> list(hand.begin(), hand.end());
    sortByFace(list);
    // Runs choose first: with 4, 5, 6 in one colour and two more 5s, the run takes its 5 and the
    // other two stay loose. Sets are still placed before runs.
    const auto runs = takeRuns(list);
    const auto sets = takeSets(list);
    putValidTileGroups(sets, grid);
    putValidTileGroups(runs, grid);
    // takeSets left the list in number order; the colour gaps below need each colour in one
    // stretch.
    sortByFace(list);
    std::vector<int> rest;
    rest.reserve(list.size() * 2 + 1);
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (i > 0 && !sameColor(list[i - 1], list[i])) rest.push_back(-1);
        rest.push_back(list[i]);
    }
    rest.push_back(-1);
    putUnvalidHandOnIstaka(rest, grid);
}

void RackArranger::pairs(std::span<const int> hand, RackGrid& grid) {
    std::vector<int> list(hand.begin(), hand.end());
    const auto found = takePairs(list);
    // From an empty start slot, pairs begin at columns 0, 3, 6 and 9, four to a row. Seven pairs
    // therefore leave the loose tiles starting in row 1 at column 9.
    if (!found.empty()) putValidTileGroups(found, grid);
    sortByFace(list);
    putUnvalidHandOnIstaka(list, grid);
}

std::vector<int> RackArranger::winnerGroupOrder(std::span<const int> group) {
    std::vector<int> ids(group.begin(), group.end());
    // A 1 that closes a run after 13 travels to the end.
    if (ids.size() > 2 && TileValue::numberKey(ids.front()) == 1 && TileValue::numberKey(ids.back()) == 13)
        std::rotate(ids.begin(), ids.begin() + 1, ids.end());

    std::vector<int> jokers, others, out;
    for (int id : ids) (GameVars::isOkey(id) ? jokers : others).push_back(id);
    auto index = [](int id) {
        // A fake okey counts at the okey's place in the run. Without an okey it gives -1, the same
        // as no previous tile, so no gap is measured from it.
        if (TileValue::isFakeOkey(id)) return GameVars::hasOkey() ? GameVars::okeyFace() % 13 : -1;
        return id % 13;
    };
    auto useJoker = [&] {
        if (jokers.empty()) return;
        out.push_back(jokers.back());
        jokers.pop_back();
    };
    int p = -1;
    for (int id : others) {
        const int v = index(id);
        // A step of two means one tile is missing and takes one joker, a step of three takes two:
        // 4 and 6 with a joker become 4, joker, 6. In a set there are no steps, so its jokers go
        // to the front.
        if (p != -1 && v == p + 2) useJoker();
        else if (p != -1 && v == p + 3) {
            useJoker();
            useJoker();
        }
        out.push_back(id);
        p = v;
    }
    out.insert(out.begin(), jokers.begin(), jokers.end());
    return out;
}

void RackArranger::winner(const std::vector<std::vector<int>>& groups, bool isDouble, RackGrid& grid) {
    auto valid = [](const std::vector<int>& g) {
        return !g.empty() && std::all_of(g.begin(), g.end(), [](int id) { return id >= 0 && id <= 105; });
    };
    int col = 0, row = 0;
    for (const auto& g : groups) {
        if (!valid(g)) continue;
        if (isDouble) {
            if (g.size() != 2) continue;
            if (col >= RackGrid::COLS) {
                col = 0;
                ++row;
            }
            // Unlike place, put alone has no second try off the rack, so pairs after the eighth
            // are not shown.
            grid.put(g[0], row, col);
            grid.put(g[1], row, col + 1);
            col += 3;
            continue;
        }
        const auto shown = winnerGroupOrder(g);
        // Stricter than putValidTileGroups by one column: four tiles from column 8 already go to
        // the next row.
        if (col + static_cast<int>(shown.size()) >= RackGrid::COLS) {
            col = 0;
            ++row;
        }
        for (int id : shown) grid.put(id, row, col++);
        ++col;
    }
}

}  // namespace okey
