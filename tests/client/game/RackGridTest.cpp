#include "game/RackGrid.h"

#include <vector>

#include "constants/IstakaFindMissingResults.h"
#include "TileIds.h"

namespace okey::test {
namespace {

using Move = RackGrid::Move;

RackGrid gridWith(std::initializer_list<std::pair<Slot, int>> tiles) {
    RackGrid g;
    for (const auto& [s, id] : tiles) g.set(s, id);
    return g;
}

// x of a tile whose centre lies `d` units right of the rack's left bound, at scale 1.
float xFor(int d) { return static_cast<float>(26 + d - 36); }
constexpr float kRow0Y = 2;

TEST(RackGeometry, BoundsAtBothScales) {
    const auto one = IstakaConstants::forScale(1);
    EXPECT_EQ((std::vector<int>{one.left, one.right, one.upper, one.bottom, one.middle, one.columns}),
              (std::vector<int>{26, 890, 2, 186, 96, 12}));
    EXPECT_EQ(one.slotPosition(0, 3), (platform::display::Point{248, 2}));
    EXPECT_EQ(one.slotPosition(1, 11), (platform::display::Point{840, 96}));
    const auto two = IstakaConstants::forScale(2);
    EXPECT_EQ((std::vector<int>{two.left, two.right, two.upper, two.bottom, two.middle, two.columns}),
              (std::vector<int>{13, 445, 1, 93, 48, 12}));
    EXPECT_EQ(two.slotPosition(1, 1), (platform::display::Point{50, 48}));
}

TEST(RackGrid, DropGeometryOnAnEmptyRack) {
    struct Case {
        float scale;
        float x, y;
        bool found;
        Slot slot;
    };
    const Case cases[] = {
        {1, 0, kRow0Y, true, {0, 0}},    // centre 36, inside the left bound
        {1, -21, kRow0Y, true, {0, 0}},  // centre 15: less than half a tile out, pulled in
        {1, -47, kRow0Y, false, {}},     // centre -11: too far left
        {1, 0, 51, true, {0, 0}},        // centre on the middle line is row 0
        {1, 0, 52, true, {1, 0}},       {1, 864, kRow0Y, true, {0, 11}},  // centre past the right bound, pulled in
        {1, 920, kRow0Y, false, {}},    {1, 0, 170, true, {1, 0}},        // centre below the bottom, less than half out
        {1, 0, 200, false, {}},                                           // below the rack
        {2, 0, 1, true, {0, 0}},        {2, -10, 1, true, {0, 0}},        // centre 8 at scale 2, pulled in
        {2, -30, 1, false, {}},         {2, 400, 40, true, {1, 10}},
    };
    for (const auto& c : cases) {
        RackGrid g;
        const auto d = g.findDropSlot(c.x, c.y, IstakaConstants::forScale(c.scale));
        EXPECT_EQ(d.found, c.found) << c.scale << " " << c.x << "," << c.y;
        if (c.found) {
            EXPECT_EQ(d.target, c.slot) << c.scale << " " << c.x << "," << c.y;
        }
        EXPECT_TRUE(d.slides.empty());
    }
}

TEST(RackGrid, DropOnATakenSlot) {
    const auto geo = IstakaConstants::forScale(1);
    struct Case {
        const char* name;
        RackGrid grid;
        float x, y;
        Slot target;
        std::vector<Move> slides;
    };
    RackGrid fullRow0;
    for (int c = 0; c < 12; ++c) fullRow0.set({0, c}, c);
    const Case cases[] = {
        {"columns 2-4, drop over 3: the tie goes left",
         gridWith({{{0, 2}, 1}, {{0, 3}, 2}, {{0, 4}, 3}}),
         xFor(3 * 74 + 30),
         kRow0Y,
         {0, 3},
         {{{0, 2}, {0, 1}}, {{0, 3}, {0, 2}}}},
        {"columns 3-4, drop over 4: the nearer gap is right",
         gridWith({{{0, 3}, 1}, {{0, 4}, 2}}),
         xFor(4 * 74 + 30),
         kRow0Y,
         {0, 4},
         {{{0, 4}, {0, 5}}}},
        {"alone in 5, left part", gridWith({{{0, 5}, 1}}), xFor(370), kRow0Y, {0, 4}, {}},
        {"alone in 5, right part", gridWith({{{0, 5}, 1}}), xFor(420), kRow0Y, {0, 6}, {}},
        // The direction is measured in tile widths, not slot pitches: the far right of slot 5
        // counts as its left again.
        {"alone in 5, far right", gridWith({{{0, 5}, 1}}), xFor(440), kRow0Y, {0, 4}, {}},
        {"alone in 0, looking left", gridWith({{{0, 0}, 1}}), xFor(10), kRow0Y, {0, 1}, {}},
        {"row 0 full: straight below", fullRow0, xFor(7 * 74 + 30), kRow0Y, {1, 7}, {}},
    };
    for (const auto& c : cases) {
        RackGrid g = c.grid;
        const auto d = g.findDropSlot(c.x, c.y, geo);
        ASSERT_TRUE(d.found) << c.name;
        EXPECT_EQ(d.target, c.target) << c.name;
        ASSERT_EQ(d.slides.size(), c.slides.size()) << c.name;
        for (std::size_t i = 0; i < d.slides.size(); ++i) {
            EXPECT_EQ(d.slides[i].from, c.slides[i].from) << c.name;
            EXPECT_EQ(d.slides[i].to, c.slides[i].to) << c.name;
        }
        EXPECT_TRUE(g.isEmpty(d.target)) << c.name;
        EXPECT_EQ(g.count(), c.grid.count()) << c.name;  // slides keep every tile
    }
}

TEST(RackGrid, PutTileForms) {
    RackGrid g;
    EXPECT_EQ(g.put(5), (Slot{0, 0}));
    EXPECT_FALSE(g.put(5, 1, 3));  // the id is already on the rack
    EXPECT_EQ(g.at({0, 0}), 5);
    EXPECT_EQ(g.put(6, 1, -1), (Slot{1, 0}));  // row 1 from the left though row 0 has room
    EXPECT_EQ(g.put(7, -1, 4), (Slot{0, 4}));  // the upper slot of a column first
    EXPECT_EQ(g.put(8, -1, 4), (Slot{1, 4}));
    EXPECT_FALSE(g.put(9, -1, 4));  // full column
    EXPECT_FALSE(g.put(9, 2, -1));  // no such row
    EXPECT_FALSE(g.put(9, 1, 12));  // off the rack
    EXPECT_FALSE(g.put(9, 2, 0));
    EXPECT_EQ(g.put(-1), (Slot{0, 1}));  // a blank tile takes a slot too
    EXPECT_EQ(g.find(8), (Slot{1, 4}));
    EXPECT_EQ(g.count(), 5);
}

TEST(RackGrid, PutIntoATakenSlotTakesTheFirstEmptyOne) {
    // A dragged tile's cell is empty, so a repair may fill it before the tile is put back.
    RackGrid g = gridWith({{{0, 0}, 10}, {{0, 1}, 11}, {{0, 2}, 12}});
    g.take({0, 1});                      // 11 is picked up
    ASSERT_EQ(g.put(20), (Slot{0, 1}));  // a missing tile lands in its cell
    EXPECT_EQ(g.put(11, 0, 1), (Slot{0, 3}));
    EXPECT_EQ(g.at({0, 1}), 20);
    EXPECT_EQ(g.count(), 4);
}

TEST(RackGrid, BlocksNeverSpanRows) {
    RackGrid g = gridWith({{{0, 0}, 1}, {{0, 1}, 2}, {{0, 3}, 3}, {{0, 11}, 4}, {{1, 0}, 5}, {{1, 1}, 6}});
    const auto b = g.blocks();
    ASSERT_EQ(b.size(), 4u);
    EXPECT_EQ(b[0], (std::vector<Slot>{{0, 0}, {0, 1}}));
    EXPECT_EQ(b[1], (std::vector<Slot>{{0, 3}}));
    EXPECT_EQ(b[2], (std::vector<Slot>{{0, 11}}));
    EXPECT_EQ(b[3], (std::vector<Slot>{{1, 0}, {1, 1}}));
}

TEST(RackGrid, RepairAgainstTheServersHand) {
    const std::vector<int> hand = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};
    {
        RackGrid g;
        g.put(0);
        const auto r = g.repair(std::span(hand).first(13), {});
        EXPECT_EQ(r.result, IstakaFindMissingResults::HAND_LENGTH_BELOW_FOURTEEN);
        EXPECT_EQ(g.count(), 1);
    }
    {
        RackGrid g;
        for (int id : hand) g.put(id);
        g.put(50, 1, 5);
        const auto r = g.repair(hand, {});
        EXPECT_EQ(r.result, IstakaFindMissingResults::SUCCESS);
        ASSERT_EQ(r.removed.size(), 1u);
        EXPECT_EQ(r.removed[0].second, 50);
        EXPECT_FALSE(g.contains(50));
        EXPECT_EQ(g.count(), 14);
    }
    {
        RackGrid g;
        for (int id : hand) g.put(id);
        g.removeId(3);
        g.removeId(9);
        const auto r = g.repair(hand, {});
        EXPECT_EQ(r.result, IstakaFindMissingResults::NEW_TILES_ADDED);
        ASSERT_EQ(r.added.size(), 2u);
        EXPECT_EQ(r.added[0], (std::pair<Slot, int>{{0, 3}, 3}));
        EXPECT_EQ(r.added[1], (std::pair<Slot, int>{{0, 9}, 9}));
    }
    {
        // The dragged tile and a tile waiting for a slide are in the hand, not in the grid.
        RackGrid g;
        for (int id : hand) g.put(id);
        g.removeId(4);
        g.removeId(7);
        const int outside[] = {4, 7};
        const auto r = g.repair(hand, outside);
        EXPECT_EQ(r.result, IstakaFindMissingResults::SUCCESS);
        EXPECT_TRUE(r.added.empty());
        EXPECT_FALSE(g.contains(4));
    }
}

}  // namespace
}  // namespace okey::test
