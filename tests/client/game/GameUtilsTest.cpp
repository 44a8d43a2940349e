/*
 * Checks the rules that judge tiles: whether a group is a set or a run, whether a list of blocks
 * finishes a hand, and how fourteen tiles split into seven pairs. The set and run checks take tile
 * values and a separate joker count. The hand and pair checks take ids and work out the jokers
 * from the indicator, so those tests call GameVars::setGostergeId first. The pair check also
 * depends on the shared flag gostergeShown.
 */
#include "game/GameUtils.h"

#include <algorithm>
#include <vector>

#include "constants/TileColors.h"
#include "TileIds.h"

namespace okey::test {
namespace {

using GameUtilsTest = GameStateTest;

std::vector<TileValue> values(std::initializer_list<int> ids) {
    std::vector<TileValue> v;
    for (int id : ids) v.push_back(TileValue::of(id));
    return v;
}

// Makes tiles of one colour from bare numbers, with -1 as their id. This allows any list of
// numbers, including the same number twice.
std::vector<TileValue> run(std::vector<int> numbers, std::uint32_t color = TileColors::RED) {
    std::vector<TileValue> v;
    for (int n : numbers) v.push_back({-1, color, n});
    return v;
}

TEST_F(GameUtilsTest, SetTest) {
    struct Case {
        std::vector<TileValue> tiles;
        int jokers;
        bool pass;
    };
    // Tiles and jokers together must reach three: two sevens of different colours and one joker
    // pass, and so do three jokers with no tile, while two jokers alone do not.
    const Case cases[] = {
        {values({B(7), R(7)}), 1, true},
        {values({R(7), R(7, 2)}), 1, false},          // same colour
        {values({B(7), R(7)}), 0, false},             // fewer than three
        {values({B(7), K(7), R(7), Y(7)}), 1, true},  // jokers are not capped
        {values({B(7), K(8), R(7)}), 0, false},
        {{}, 3, true},
        {{}, 2, false},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(GameUtils::checkSameNumber(cases[i].tiles, cases[i].jokers), cases[i].pass) << i;
}

TEST_F(GameUtilsTest, RunTest) {
    struct Case {
        std::vector<TileValue> tiles;
        int jokers;
        bool pass;
    };
    // Jokers must cover the gaps: 5 and 8 lack 6 and 7, so one joker fails and two pass. A 1 may
    // close a run after 13, so 1, 12, 13 passes, but it cannot also lead on to 2, so 1, 2, 13
    // fails.
    const Case cases[] = {
        {run({5, 6}), 1, true},
        {run({5, 8}), 1, false},
        {run({5, 8}), 2, true},
        {run({1, 12, 13}), 0, true},
        {run({1, 12}), 1, true},
        {run({1, 2, 13}), 0, false},
        {run({1, 11, 12, 13}), 0, true},
        {run({2, 3, 9}), 2, false},
        {run({3, 4, 5}), 0, true},
        {run({5, 5, 6}), 0, false},
        {run({5}), 2, false},
        {{TileValue::of(R(4)), TileValue::of(B(5))}, 1, false},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(GameUtils::checkSameSuits(cases[i].tiles, cases[i].jokers), cases[i].pass) << i;
}

// A run is a window of consecutive numbers in 1..13, where a 1 may also follow the 13, filled by
// the tiles and the jokers.
bool isRun(const std::vector<int>& numbers, int jokers) {
    // The window is as long as tiles and jokers together, and position 14 stands for a 1 after the
    // 13. For 1 and 12 with one joker, m is 3; the window 12 to 14 holds the 12 and takes the 1 as
    // its end, so the joker is the 13. The numbers must be distinct, since a repeated one is not
    // noticed here.
    const int m = static_cast<int>(numbers.size()) + jokers;
    for (int s = 1; s + m - 1 <= 14; ++s) {
        const int end = s + m - 1;
        bool all = true;
        for (int v : numbers) all = all && ((v >= s && v <= end) || (v == 1 && end == 14));
        if (all) return true;
    }
    return false;
}

TEST_F(GameUtilsTest, RunTestAgreesWithTheDefinitionOfARun) {
    // Bit n - 1 of the mask stands for the number n, so the loop goes through all 8192 subsets of
    // 1 to 13, each with distinct numbers in rising order.
    for (int mask = 0; mask < (1 << 13); ++mask) {
        std::vector<int> numbers;
        for (int n = 1; n <= 13; ++n)
            if (mask & (1 << (n - 1))) numbers.push_back(n);
        if (numbers.size() < 2) continue;  // a lone tile with jokers passes as a set instead
        for (int jokers = 0; jokers <= 2; ++jokers) {
            // With 14 places the window would run from 1 to the 1 after 13 and count that number
            // at both ends, so these totals are left out.
            if (static_cast<int>(numbers.size()) + jokers > 13) continue;
            // isRun() knows no minimum length: 5 and 6 without a joker fill a window of two. The
            // rule of at least three tiles is therefore added here.
            const bool expected = static_cast<int>(numbers.size()) + jokers >= 3 && isRun(numbers, jokers);
            // An assertion stops at the first mismatch, where an expectation could print
            // thousands.
            ASSERT_EQ(GameUtils::checkSameSuits(run(numbers), jokers), expected)
                << "mask " << mask << " jokers " << jokers;
        }
    }
}

TEST_F(GameUtilsTest, FinishedHandBlocks) {
    GameVars::setGostergeId(R(4));  // okey red 5: fake okeys stand for red 5
    struct Case {
        const char* name;
        std::vector<std::vector<int>> blocks;
        bool pass;
    };
    // The red 5 itself is a joker, so in the second case it fills the 8 between 7 and 9. The fake
    // okey in the first case counts as a plain 5 and completes 3, 4, 5. One bad block is enough to
    // refuse the whole hand.
    const Case cases[] = {
        {"a fake okey as red 5 in a run", {{R(3), F1, R(4)}}, true},
        {"a real okey fills a gap", {{R(5), R(7), R(9)}}, true},
        {"a set with a real okey", {{B(9), R(5, 2), Y(9)}}, true},
        {"sets and runs", {{R(1), R(2), R(3), R(4)}, {B(7), K(7), R(7)}}, true},
        {"one block fails", {{R(1), R(2), R(3)}, {B(7), K(8)}}, false},
    };
    for (const auto& c : cases) EXPECT_EQ(GameUtils::checkFinishedHand(c.blocks), c.pass) << c.name;

    // The hand sent is each block in colour-then-number order.
    std::vector<int> sorted;
    for (const auto& v : GameUtils::sortedGroup(std::vector<int>{R(5), B(5), Y(5)})) sorted.push_back(v.id);
    // 17, 4, 43 is not a rising sequence, so the order of the colours is not the order of the ids.
    EXPECT_EQ(sorted, (std::vector<int>{17, 4, 43}));
}

TEST_F(GameUtilsTest, SevenPairs) {
    GameVars::setGostergeId(K(5));  // okey black 6; the indicator's other copy is black 5 copy 2
    using Pairs = std::vector<std::pair<int, int>>;
    const int natural[] = {R(1), B(2), K(3), Y(4), R(9), B(10), Y(11)};
    // The second copy of a tile has an id 52 higher than the first. pairsOf(7) gives fourteen ids
    // with the two copies of each tile side by side.
    auto pairsOf = [&](int n) {
        std::vector<int> ids;
        for (int i = 0; i < n; ++i) {
            ids.push_back(natural[i]);
            ids.push_back(natural[i] + 52);
        }
        return ids;
    };
    struct Case {
        const char* name;
        std::vector<int> rack;
        bool shown;
        std::optional<Pairs> expected;
    };
    // The extra tiles go after the natural pairs, so their order in the list is their slot order
    // on the rack.
    auto with = [&](int n, std::initializer_list<int> more) {
        auto ids = pairsOf(n);
        ids.insert(ids.end(), more);
        return ids;
    };
    // Results are compared with their order. Natural pairs come first, then singles take jokers
    // from the end of the rack, then leftover jokers pair up. In the third case the jokers are
    // K(6), K(5, 2) and K(6, 2): B(13) takes K(6, 2) and the other two make the seventh pair.
    // Without the indicator shown, K(5, 2) is a plain single, which leaves three singles for one
    // joker and gives nullopt.
    const Case cases[] = {
        {"seven natural pairs in slot order", pairsOf(7), false,
         Pairs{{R(1), R(1, 2)},
               {B(2), B(2, 2)},
               {K(3), K(3, 2)},
               {Y(4), Y(4, 2)},
               {R(9), R(9, 2)},
               {B(10), B(10, 2)},
               {Y(11), Y(11, 2)}}},
        {"six pairs and the two okeys", with(6, {K(6), K(6, 2)}), false,
         Pairs{{R(1), R(1, 2)},
               {B(2), B(2, 2)},
               {K(3), K(3, 2)},
               {Y(4), Y(4, 2)},
               {R(9), R(9, 2)},
               {B(10), B(10, 2)},
               {K(6), K(6, 2)}}},
        {"five pairs, a single, three jokers after showing the indicator", with(5, {K(6), B(13), K(5, 2), K(6, 2)}),
         true,
         Pairs{{R(1), R(1, 2)},
               {B(2), B(2, 2)},
               {K(3), K(3, 2)},
               {Y(4), Y(4, 2)},
               {R(9), R(9, 2)},
               {B(13), K(6, 2)},
               {K(6), K(5, 2)}}},
        {"the indicator's copy is a joker once shown", with(5, {Y(13), K(6), B(13), K(5, 2)}), true,
         Pairs{{R(1), R(1, 2)},
               {B(2), B(2, 2)},
               {K(3), K(3, 2)},
               {Y(4), Y(4, 2)},
               {R(9), R(9, 2)},
               {Y(13), K(5, 2)},
               {B(13), K(6)}}},
        {"and a plain single before", with(5, {Y(13), K(6), B(13), K(5, 2)}), false, std::nullopt},
        {"a single with no joker left", with(6, {B(13), Y(13)}), false, std::nullopt},
        {"the fake okey pair", with(6, {F2, F1}), false,
         Pairs{{R(1), R(1, 2)},
               {B(2), B(2, 2)},
               {K(3), K(3, 2)},
               {Y(4), Y(4, 2)},
               {R(9), R(9, 2)},
               {B(10), B(10, 2)},
               {F1, F2}}},
        {"a lone fake okey pairs with an okey", with(6, {F1, K(6)}), false,
         Pairs{{R(1), R(1, 2)},
               {B(2), B(2, 2)},
               {K(3), K(3, 2)},
               {Y(4), Y(4, 2)},
               {R(9), R(9, 2)},
               {B(10), B(10, 2)},
               {F1, K(6)}}},
        {"and with nothing else", with(6, {F1, B(13)}), false, std::nullopt},
    };
    for (const auto& c : cases) {
        // The flag is global and decides whether the indicator's copy is a joker, so each case
        // sets it before the call.
        GameVars::gostergeShown = c.shown;
        EXPECT_EQ(GameUtils::groupsOfDouble(c.rack), c.expected) << c.name;
    }
}

// Indicator yellow 1, okey yellow 2: the okey and a fake okey are a pair like any other.
TEST_F(GameUtilsTest, AnOkeyAndAFakeOkeyFinishSevenPairs) {
    GameVars::setGostergeId(Y(1));
    const std::vector<int> rack = {Y(2),    F1,    K(5),     K(5, 2), B(4),    B(4, 2), R(7),
                                   R(7, 2), B(10), B(10, 2), Y(7),    Y(7, 2), K(1),    K(1, 2)};
    const auto pairs = GameUtils::groupsOfDouble(rack);
    ASSERT_TRUE(pairs.has_value());
    EXPECT_EQ(pairs->size(), 7u);
    // The fake okey comes first in the pair although the rack lists the okey before it: the joker
    // is placed second, next to the tile it completes.
    EXPECT_NE(std::find(pairs->begin(), pairs->end(), std::pair<int, int>{F1, Y(2)}), pairs->end());
}

}  // namespace
}  // namespace okey::test
