// Random hands from a fixed seed: no layout, drop or repair may lose or double a tile.
#include <algorithm>
#include <numeric>
#include <random>
#include <vector>

#include "game/RackArranger.h"
#include "game/RackGrid.h"
#include "TileIds.h"

namespace okey::test {
namespace {

// Takes a copy, so the caller's order survives. Comparing two sorted lists shows a lost id and a
// doubled one alike.
std::vector<int> sorted(std::vector<int> v) {
    std::sort(v.begin(), v.end());
    return v;
}

struct Deal {
    std::vector<int> hand;
    int indicator;
};

// Hands from the whole deck, or shaped: a long run and a set first, then random tiles. Shaped
// hands are the ones whose layout can run out of room.
Deal deal(std::mt19937& rng, int size, bool shaped = false) {
    std::vector<int> deck(106);
    std::iota(deck.begin(), deck.end(), 0);
    std::shuffle(deck.begin(), deck.end(), rng);
    if (shaped) {
        std::vector<int> front;
        // length is 7 to 11 and first at most 13 - length, so the run stays within one colour:
        // length 11 allows first 0 to 2 and ends at n = 12 at the latest. With the three tiles of
        // the set that makes 14 at most, which fits the smallest hand.
        const int colour = static_cast<int>(rng() % 4), length = 7 + static_cast<int>(rng() % 5);
        const int first = static_cast<int>(rng() % (14 - length));
        for (int n = first; n < first + length; ++n) front.push_back(colour * 13 + n);
        const int number = static_cast<int>(rng() % 13);
        for (int c = 0; c < 4; ++c)
            if (c != colour && front.size() < 14) front.push_back(c * 13 + number);
        // Moves the shaped tiles to the front and so into the hand; the tiles after them keep
        // their random order. The hand is then shuffled on its own, so the arranger does not get
        // the run already in order.
        std::stable_partition(deck.begin(), deck.end(),
                              [&](int id) { return std::find(front.begin(), front.end(), id) != front.end(); });
        std::shuffle(deck.begin(), deck.begin() + size, rng);
    }
    Deal d{{deck.begin(), deck.begin() + size}, -1};
    // The indicator comes from outside the hand and must be a numbered tile. Only 104 and 105 are
    // passed over, so the search ends by the third tile.
    for (auto it = deck.begin() + size; d.indicator < 0; ++it)
        if (*it <= 103) d.indicator = *it;
    return d;
}

class RackPropertyTest : public GameStateTest {
protected:
    // GoogleTest builds a new fixture for each test, so each one starts the sequence afresh,
    // whichever tests ran before.
    std::mt19937 rng{20261226};
};

TEST_F(RackPropertyTest, EveryLayoutKeepsExactlyTheHand) {
    for (int round = 0; round < 6000; ++round) {
        // Four rounds in a row cover each mix of 14 or 15 tiles, plain or shaped.
        const int size = round % 2 ? 15 : 14;
        const Deal d = deal(rng, size, round % 4 >= 2);
        GameVars::setGostergeId(d.indicator);
        RackGrid seri, pairs;
        RackArranger().seri(d.hand, seri);
        RackArranger().pairs(d.hand, pairs);
        ASSERT_EQ(sorted(seri.idsInSlotOrder()), sorted(d.hand)) << "round " << round;
        ASSERT_EQ(sorted(pairs.idsInSlotOrder()), sorted(d.hand)) << "round " << round;
    }
}

TEST_F(RackPropertyTest, RepairMakesTheRackTheHand) {
    std::uniform_int_distribution<int> few(0, 3);
    for (int round = 0; round < 3000; ++round) {
        const int size = round % 2 ? 15 : 14;
        const Deal d = deal(rng, size);
        GameVars::setGostergeId(d.indicator);
        RackGrid g;
        RackArranger().seri(d.hand, g);

        // Lose a few tiles, hold one in the hand as if dragged, and add strangers.
        std::vector<int> onRack = g.idsInSlotOrder();
        std::shuffle(onRack.begin(), onRack.end(), rng);
        const int lost = few(rng);
        for (int i = 0; i < lost; ++i) g.removeId(onRack[i]);
        std::vector<int> outside;
        // About half of the rounds hold a tile. lost is at most 3, so onRack[lost] exists and is
        // the first tile not yet removed; repair must not count it as missing.
        if (few(rng) > 1) {
            outside.push_back(onRack[lost]);
            g.removeId(onRack[lost]);
        }
        int strangers = few(rng);
        // Without a slot argument put takes the first empty one, so a stranger may sit where a
        // lost tile was.
        for (int id = 0; id <= 105 && strangers > 0; ++id)
            if (std::find(d.hand.begin(), d.hand.end(), id) == d.hand.end() && g.put(id)) --strangers;
        const RackGrid before = g;

        const auto r = g.repair(d.hand, outside);
        std::vector<int> held = g.idsInSlotOrder();
        held.insert(held.end(), outside.begin(), outside.end());
        ASSERT_EQ(sorted(held), sorted(d.hand)) << "round " << round;
        ASSERT_EQ(static_cast<int>(r.added.size()), lost) << "round " << round;
        // Tiles that belong stay where the player put them.
        for (int row = 0; row < 2; ++row)
            for (int col = 0; col < 12; ++col) {
                const int id = before.at({row, col});
                if (id == RackGrid::EMPTY || std::find(d.hand.begin(), d.hand.end(), id) == d.hand.end()) continue;
                ASSERT_EQ(g.at({row, col}), id) << "round " << round;
            }
    }
}

TEST_F(RackPropertyTest, DropsKeepEveryTile) {
    const auto geo = IstakaConstants::forScale(1);
    std::uniform_real_distribution<float> x(-60, 920), y(-50, 200);
    for (int round = 0; round < 2000; ++round) {
        const Deal d = deal(rng, 15);
        GameVars::setGostergeId(d.indicator);
        RackGrid g;
        RackArranger().seri(std::span(d.hand).first(14), g);
        const auto dropped = d.hand.back();
        const auto drop = g.findDropSlot(x(rng), y(rng), geo);
        if (!drop.found) {
            ASSERT_EQ(sorted(g.idsInSlotOrder()), sorted({d.hand.begin(), d.hand.end() - 1}));
            continue;
        }
        // findDropSlot has already slid tiles to make room. The target is checked before put,
        // because put would quietly use the first empty slot if this one were taken.
        ASSERT_TRUE(g.isEmpty(drop.target)) << "round " << round;
        ASSERT_TRUE(g.put(dropped, drop.target.row, drop.target.col)) << "round " << round;
        ASSERT_EQ(sorted(g.idsInSlotOrder()), sorted(d.hand)) << "round " << round;
    }
}

}  // namespace
}  // namespace okey::test
