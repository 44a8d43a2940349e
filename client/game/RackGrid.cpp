/*
 * Keeps the rack as one array of ids in which EMPTY marks a free cell, and answers where a tile
 * can go. Placement through put refuses an id already there and never overwrites, while set does
 * neither check. A drop changes the grid itself: it slides tiles aside, reports the moves so the
 * same ones can be made on the tiles, and leaves the target empty for the caller to fill. Repair
 * compares the cells with a given hand, first taking off what is not listed, then filling in what
 * is lacking.
 */
#include "game/RackGrid.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "constants/IstakaDirections.h"
#include "constants/IstakaFindMissingResults.h"
#include "constants/PutPositions.h"

namespace okey {

std::optional<Slot> RackGrid::find(int id) const {
    for (int i = 0; i < ROWS * COLS; ++i)
        if (cells_[i] == id) return Slot{i / COLS, i % COLS};
    return std::nullopt;
}

int RackGrid::count() const {
    return static_cast<int>(std::count_if(cells_.begin(), cells_.end(), [](int v) { return v != EMPTY; }));
}

std::optional<Slot> RackGrid::firstEmpty() const {
    for (int i = 0; i < ROWS * COLS; ++i)
        if (cells_[i] == EMPTY) return Slot{i / COLS, i % COLS};
    return std::nullopt;
}

std::optional<Slot> RackGrid::firstEmptyInRow(int row) const {
    // Slots off the rack read as EMPTY, so without this test a bad row would yield a slot that
    // does not exist.
    if (row < 0 || row >= ROWS) return std::nullopt;
    for (int c = 0; c < COLS; ++c)
        if (isEmpty({row, c})) return Slot{row, c};
    return std::nullopt;
}

// A value of -1 leaves that coordinate open: with only a column given, row 0 is tried before row
// 1. Other values off the rack are refused, not corrected. The fallback for a taken slot searches
// the whole rack, so the result may lie in the other row.
std::optional<Slot> RackGrid::slotFor(int id, int row, int col) const {
    if (id == EMPTY || contains(id)) return std::nullopt;
    if (row == -1 && col == -1) return firstEmpty();
    if (row == -1) {
        if (col < 0 || col >= COLS) return std::nullopt;
        if (isEmpty({0, col})) return Slot{0, col};
        if (isEmpty({1, col})) return Slot{1, col};
        return std::nullopt;
    }
    if (col == -1) return firstEmptyInRow(row);
    const Slot s{row, col};
    if (!s.onRack()) return std::nullopt;
    if (!isEmpty(s)) return firstEmpty();  // never overwrite another tile
    return s;
}

// The tile may land elsewhere than asked, so the returned slot is the one to use.
std::optional<Slot> RackGrid::put(int id, int row, int col) {
    const auto s = slotFor(id, row, col);
    if (s) cells_[s->index()] = id;
    return s;
}

// Overwrites what the slot holds and can store an id twice; the caller must keep ids unique, which
// repair relies on.
bool RackGrid::set(Slot s, int id) {
    if (!s.onRack()) return false;
    cells_[s.index()] = id;
    return true;
}

// EMPTY comes back both for a free slot and for one off the rack.
int RackGrid::take(Slot s) {
    if (!s.onRack()) return EMPTY;
    return std::exchange(cells_[s.index()], EMPTY);
}

std::optional<Slot> RackGrid::removeId(int id) {
    const auto s = find(id);
    if (s) take(*s);
    return s;
}

std::vector<std::vector<Slot>> RackGrid::blocks() const {
    std::vector<std::vector<Slot>> out;
    for (int r = 0; r < ROWS; ++r) {
        bool open = false;
        for (int c = 0; c < COLS; ++c) {
            if (isEmpty({r, c})) {
                open = false;
                continue;
            }
            if (!open) out.emplace_back();
            open = true;
            out.back().push_back({r, c});
        }
    }
    return out;
}

std::vector<int> RackGrid::idsInSlotOrder() const {
    std::vector<int> ids;
    ids.reserve(16);
    for (int v : cells_)
        if (v != EMPTY) ids.push_back(v);
    return ids;
}

// Widens the search one column at a time, in the hit row before the other one. With d = 1 and a
// hit at row 0, column 5, the first tries are (0,4), (0,6), (1,5), (1,4), (1,6). Eleven steps span
// a whole row from either end, so with the hit slot taken, no result means the rack is full.
std::optional<Slot> RackGrid::searchFrom(Slot hit, int d) const {
    const int other = 1 - hit.row;
    for (int k = 1; k < COLS; ++k) {
        const Slot tries[5] = {{hit.row, hit.col - k * d},
                               {hit.row, hit.col + k * d},
                               {other, hit.col},
                               {other, hit.col - k * d},
                               {other, hit.col + k * d}};
        for (const Slot& s : tries)
            if (s.onRack() && isEmpty(s)) return s;
    }
    return std::nullopt;
}

std::optional<Slot> RackGrid::nearestEmptyInRow(Slot hit) const {
    std::optional<int> l, r;
    for (int c = hit.col - 1; c >= 0; --c)
        if (isEmpty({hit.row, c})) {
            l = c;
            break;
        }
    for (int c = hit.col + 1; c < COLS; ++c)
        if (isEmpty({hit.row, c})) {
            r = c;
            break;
        }
    // On equal distance the left gap wins: from column 5, gaps at 3 and 7 give 3, while gaps at 3
    // and 6 give 6.
    if (l && (!r || hit.col - *l <= *r - hit.col)) return Slot{hit.row, *l};
    if (r) return Slot{hit.row, *r};
    return std::nullopt;
}

RackGrid::Drop RackGrid::findDropSlot(float x, float y, const IstakaConstants& g) {
    Drop drop;
    // The centre of the tile decides, not its corner. A centre outside the rack is pulled 4 units
    // inside as long as the tile still overlaps that edge; beyond that the drop is not found and
    // the grid is untouched.
    int cx = static_cast<int>(x + g.TILE_WIDTH / 2);
    int cy = static_cast<int>(y + g.TILE_HEIGHT / 2);
    if (cx < g.left) {
        if (cx + g.TILE_WIDTH / 2 > g.left) cx = g.left + 4;
        else return drop;
    } else if (cx > g.right) {
        if (cx - g.TILE_WIDTH / 2 < g.right) cx = g.right - 4;
        else return drop;
    }
    if (cy < g.upper) {
        if (cy + g.TILE_HEIGHT / 2 > g.upper) cy = g.upper + 4;
        else return drop;
    } else if (cy > g.bottom) {
        if (cy - g.TILE_HEIGHT / 2 < g.bottom) cy = g.bottom - 4;
        else return drop;
    }
    // The clamp keeps a centre at the very edge within columns 0 to 11. A centre exactly on the
    // middle line belongs to row 0.
    const int col = std::clamp(static_cast<int>((cx - g.left) / g.pitch()), 0, COLS - 1);
    const Slot hit{cy > g.middle ? 1 : 0, col};
    if (isEmpty(hit)) {
        drop.found = true;
        drop.target = hit;
        return drop;
    }
    const bool rowFull = !firstEmptyInRow(hit.row);
    const bool leftTaken = col > 0 && !isEmpty({hit.row, col - 1});
    const bool rightTaken = col < COLS - 1 && !isEmpty({hit.row, col + 1});
    // One taken neighbour is enough to slide, provided the row has a gap to slide into. Otherwise
    // the dropped tile itself goes to another empty slot and nothing moves.
    const int position = !rowFull && (leftTaken || rightTaken) ? PutPositions::BETWEEN : PutPositions::NEITHER;
    // The tile width, not the pitch: kept as the rack has always measured it.
    const float v = static_cast<float>(cx - g.left) / g.TILE_WIDTH;
    // The fraction picks the side searched first. At 130 units from the left edge with tiles 50
    // wide, v is 2.6 and f 0.6, so RIGHT; exactly half counts as LEFT.
    const float f = v - std::floor(v);
    const int direction = f <= 0.5f ? IstakaDirections::LEFT : IstakaDirections::RIGHT;

    if (position == PutPositions::NEITHER) {
        const auto s = searchFrom(hit, direction);
        if (!s) return drop;
        drop.found = true;
        drop.target = *s;
        return drop;
    }
    const auto e = nearestEmptyInRow(hit);
    if (!e) return drop;
    // Starts at the gap and works back to the hit slot, so each tile moves into a cell that is
    // already free. With a hit at 5 and a gap at 3, 4 goes to 3 and then 5 to 4, which frees 5.
    // The slides must be repeated in this order.
    if (e->col < col) {
        for (int c = e->col + 1; c <= col; ++c) {
            const Move m{{hit.row, c}, {hit.row, c - 1}};
            cells_[m.to.index()] = take(m.from);
            drop.slides.push_back(m);
        }
    } else {
        for (int c = e->col - 1; c >= col; --c) {
            const Move m{{hit.row, c}, {hit.row, c + 1}};
            cells_[m.to.index()] = take(m.from);
            drop.slides.push_back(m);
        }
    }
    drop.found = true;
    drop.target = hit;
    return drop;
}

RackGrid::Repair RackGrid::repair(std::span<const int> hand, std::span<const int> outside) {
    Repair out;
    // A hand this short is not used as a reference, and the grid stays as it was.
    if (hand.size() < 14) {
        out.result = IstakaFindMissingResults::HAND_LENGTH_BELOW_FOURTEEN;
        return out;
    }
    auto listed = [](std::span<const int> ids, int id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); };
    for (int i = 0; i < ROWS * COLS; ++i) {
        const int id = cells_[i];
        if (id == EMPTY || listed(hand, id)) continue;
        out.removed.push_back({Slot{i / COLS, i % COLS}, id});
        cells_[i] = EMPTY;
    }
    // The grid holds an id at most once, so an id listed twice is put back once.
    for (int id : hand) {
        // A tile held outside still belongs to the hand; adding it here would give it a second
        // place.
        if (listed(outside, id) || contains(id)) continue;
        const auto s = firstEmpty();
        if (!s) break;
        cells_[s->index()] = id;
        out.added.push_back({*s, id});
    }
    // Only additions affect the result: when tiles were just taken off it is still SUCCESS, and
    // removed tells which.
    out.result = out.added.empty() ? IstakaFindMissingResults::SUCCESS : IstakaFindMissingResults::NEW_TILES_ADDED;
    return out;
}

}  // namespace okey
