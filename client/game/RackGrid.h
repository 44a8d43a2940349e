#pragma once
// The rack as plain data: 2 rows x 12 slots of tile ids, with placement, blocks, the drop with its
// slides and the repair against the server's copy of the hand. The Istaka node mirrors it.
#include <array>
#include <optional>
#include <span>
#include <vector>

#include "constants/IstakaConstants.h"

namespace okey {

struct Slot {
    int row = -1;
    int col = -1;
    bool onRack() const { return row >= 0 && row < 2 && col >= 0 && col < 12; }
    int index() const { return row * 12 + col; }
    friend bool operator==(Slot, Slot) = default;
};

class RackGrid {
public:
    static constexpr int ROWS = IstakaConstants::ROWS;
    static constexpr int COLS = IstakaConstants::COLUMNS;
    static constexpr int EMPTY = -2;  // blank tiles (-1) may lie on the rack

    struct Move {
        Slot from, to;
    };
    struct Drop {
        bool found = false;
        Slot target;
        std::vector<Move> slides;  // already applied to the grid, in the order they were made
    };
    struct Repair {
        int result = 0;                             // IstakaFindMissingResults
        std::vector<std::pair<Slot, int>> removed;  // extra tiles taken off
        std::vector<std::pair<Slot, int>> added;    // missing ids put back
    };

    int at(Slot s) const { return s.onRack() ? cells_[s.index()] : EMPTY; }
    bool isEmpty(Slot s) const { return at(s) == EMPTY; }
    bool contains(int id) const { return find(id).has_value(); }
    std::optional<Slot> find(int id) const;  // row 0 before row 1, left to right
    int count() const;

    // The slot putTile would use; none when it refuses. A given slot that holds another tile
    // falls back to the first empty slot instead of overwriting it.
    std::optional<Slot> slotFor(int id, int row = -1, int col = -1) const;
    std::optional<Slot> put(int id, int row = -1, int col = -1);
    bool set(Slot s, int id);  // moveTile: no duplicate test
    int take(Slot s);          // empties the slot, returns what was there
    std::optional<Slot> removeId(int id);
    void clear() { cells_.fill(EMPTY); }

    std::optional<Slot> firstEmpty() const;
    std::optional<Slot> firstEmptyInRow(int row) const;

    // Maximal runs of occupied slots in a row, row 0 first; a block never spans two rows.
    std::vector<std::vector<Slot>> blocks() const;
    // Ids in slot order, row 0 from the left, then row 1.
    std::vector<int> idsInSlotOrder() const;

    // Chooses the target for a tile let go with its top-left at (x, y) in rack coordinates.
    // Slides tiles aside when the hit slot sits between taken ones.
    Drop findDropSlot(float x, float y, const IstakaConstants& geometry);

    // Takes off ids the hand does not list and puts back the ones it lists and the grid lacks.
    // `outside` are tiles of the hand held off the grid (dragged, waiting for a slide).
    Repair repair(std::span<const int> hand, std::span<const int> outside);

    friend bool operator==(const RackGrid&, const RackGrid&) = default;

private:
    std::optional<Slot> searchFrom(Slot hit, int direction) const;
    std::optional<Slot> nearestEmptyInRow(Slot hit) const;

    std::array<int, ROWS* COLS> cells_ = filled();
    static constexpr std::array<int, ROWS * COLS> filled() {
        std::array<int, ROWS * COLS> a{};
        a.fill(EMPTY);
        return a;
    }
};

}  // namespace okey
