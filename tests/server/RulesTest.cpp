// The server's rules as tables of cases: the deal, the okey, the group test, the finish check
// and the bots' choices.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "Rules.h"
#include "Tiles.h"

namespace okey::devserver {
namespace {

// Ids by colour and number: red 0-12, blue 13-25, black 26-38, yellow 39-51, then the second copies.
constexpr int red(int n) { return n - 1; }
// Numbers run from 1 to 13 and ids from 0, hence the minus one: blue(1) is 13 and blue(13) is 25.
constexpr int blue(int n) { return 13 + n - 1; }
constexpr int black(int n) { return 26 + n - 1; }
constexpr int yellow(int n) { return 39 + n - 1; }
// Takes an id from 0 to 51, the first copies. A larger one would land on a fake okey or beyond the
// set.
constexpr int copy2(int id) { return id + 52; }

// Indicator red 12: the okey is red 13 (ids 12 and 64), the fake okeys stand for red 13.
const Indicator IND = Indicator::of(red(12));
constexpr int JOKER = red(13);
constexpr int JOKER2 = copy2(red(13));

// Deals to two, three and four seats, then gathers deck, indicator and hands to show that no tile
// is lost or doubled. The seat listed first starts, whatever its number, as {2, 3, 0} shows.
TEST(DealTest, EachSeatGetsItsCountAndTheTilesAreTheWholeSet) {
    for (const std::vector<int>& seats : {std::vector<int>{0, 1}, {2, 3, 0}, {1, 2, 3, 0}}) {
        const Deal d = dealHand(77, seats);
        std::multiset<int> all(d.deck.begin(), d.deck.end());
        all.insert(d.indicator.id);
        for (int s = 0; s < SEATS; ++s) {
            const auto& h = d.hands[static_cast<std::size_t>(s)];
            const bool seated = std::find(seats.begin(), seats.end(), s) != seats.end();
            // An empty seat gets nothing, the starter 15 tiles and the others 14.
            const std::size_t expected = !seated ? 0 : s == seats.front() ? 15 : 14;
            EXPECT_EQ(h.size(), expected) << "seat " << s << " of " << seats.size();
            all.insert(h.begin(), h.end());
        }
        // Of 106 tiles, one is the indicator, one the starter's extra tile and 14 go to each seat,
        // which leaves 104 - 14n: 76, 62 or 48 for two, three or four seats.
        EXPECT_EQ(d.deck.size(), static_cast<std::size_t>(104 - 14 * static_cast<int>(seats.size())));
        EXPECT_EQ(all.size(), 106u);
        // The multiset counts duplicates and the set drops them, so equal sizes mean that no id
        // came twice.
        EXPECT_EQ(std::set<int>(all.begin(), all.end()).size(), 106u) << "every id once";
        EXPECT_LT(d.indicator.id, 104) << "a fake okey is never the indicator";
    }
}

// The seed mixes the server seed, the table and the hand number. Changing any one of them must
// change the hands, and repeating all three must repeat the whole deal.
TEST(DealTest, TheSameSeedGivesTheSameDealAndAnotherSeedAnother) {
    const std::vector<int> seats = {0, 1, 2, 3};
    const Deal a = dealHand(handSeed(5, 5001, 1), seats);
    const Deal b = dealHand(handSeed(5, 5001, 1), seats);
    EXPECT_EQ(a.indicator.id, b.indicator.id);
    EXPECT_EQ(a.hands, b.hands);
    EXPECT_EQ(a.deck, b.deck);
    EXPECT_NE(dealHand(handSeed(5, 5001, 2), seats).hands, a.hands) << "the next hand";
    EXPECT_NE(dealHand(handSeed(6, 5001, 1), seats).hands, a.hands) << "another server seed";
    EXPECT_NE(dealHand(handSeed(5, 5002, 1), seats).hands, a.hands) << "another table";
    // The shuffle is our own: a seed means the same order on every machine.
    EXPECT_EQ(shuffledTiles(1).front(), shuffledTiles(1).front());
}

TEST(DealTest, TheOkeyIsTheNextNumberOfTheIndicatorsColour) {
    // The cases cover the wrap from 13 to 1 in all four colours: indicator 12, red 13, gives face
    // 0, red 1. Ids 64 and 103 are second copies, which reduce to faces 12 and 51 before the wrap.
    struct Case {
        int indicator, okeyFace;
    } cases[] = {{0, 1}, {11, 12}, {12, 0}, {25, 13}, {38, 26}, {51, 39}, {64, 0}, {103, 39}};
    for (const auto& c : cases) {
        const Indicator i = Indicator::of(c.indicator);
        EXPECT_EQ(i.okeyFace, c.okeyFace) << c.indicator;
        EXPECT_TRUE(i.isJoker(c.okeyFace) && i.isJoker(c.okeyFace + 52)) << c.indicator;
        // The -1 stands outside the tile ids and must be refused, not treated as a face.
        EXPECT_FALSE(i.isJoker(104) || i.isJoker(105) || i.isJoker(-1)) << "fake okeys are no jokers";
        EXPECT_EQ(i.face(104), c.okeyFace) << "a fake okey stands for the okey";
        // The remainder by 52 gives the first copy, and adding 52 the second, so both copies are
        // tried whichever one the indicator is: 64 gives 12 and 64.
        EXPECT_TRUE(i.isIndicatorCopy(c.indicator % 52) && i.isIndicatorCopy(c.indicator % 52 + 52));
    }
}

// Under IND both red 13s are jokers and the fake okeys count as red 13. A run may end 12-13-1 but
// not go on to 2, so thirteen tiles is the longest run, and a set holds at most one tile of each
// colour. Id 106 is one past the last tile.
TEST(GroupTest, SetsAndRunsWithTheirLimits) {
    struct Case {
        std::vector<int> group;
        bool passes;
        const char* what;
    } cases[] = {
        {{red(1), red(2), red(3)}, true, "run"},
        {{red(3), JOKER, red(5)}, true, "joker in the gap"},
        {{blue(12), blue(13), blue(1)}, true, "12-13-1"},
        {{blue(13), blue(1), blue(2)}, false, "13-1-2"},
        {{red(11), red(12), FAKE_OKEY_1}, true, "fake okey as red 13"},
        {{blue(13), black(13), FAKE_OKEY_2}, true, "fake okey in a set of 13s"},
        {{red(5), blue(5), black(5)}, true, "set"},
        {{red(5), blue(5), black(5), yellow(5)}, true, "set of four"},
        {{red(5), blue(5), black(5), yellow(5), JOKER}, false, "a set of five"},
        {{red(5), copy2(red(5)), blue(5)}, false, "a colour twice"},
        {{red(1), red(2)}, false, "two tiles"},
        {{red(1), blue(2), red(3)}, false, "colours mixed"},
        {{blue(1), blue(2), blue(3), blue(4), blue(5), blue(6), blue(7), blue(8), blue(9), blue(10), blue(11), blue(12),
          blue(13)},
         true,
         "1 to 13"},
        {{blue(1), blue(2), blue(3), blue(4), blue(5), blue(6), blue(7), blue(8), blue(9), blue(10), blue(11), blue(12),
          blue(13), JOKER},
         false,
         "fourteen"},
        {{JOKER, JOKER2, red(7)}, true, "two jokers and one"},
        {{red(1), red(2), 106}, false, "not a tile"},
    };
    for (const auto& c : cases) EXPECT_EQ(groupPasses(c.group, IND), c.passes) << c.what;
}

// 14 tiles in four groups, plus the finishing tile.
const Groups HAND = {{red(1), red(2), red(3)},
                     {blue(4), blue(5), blue(6)},
                     {black(7), black(8), black(9), black(10)},
                     {yellow(10), yellow(11), yellow(12), yellow(13)}};
// The first copy of yellow 10 is already in the last group, so the finishing tile is its twin, id
// 100, and the check must tell the two apart by id and not by face.
constexpr int THROWN = copy2(yellow(10));

// The thrown tile goes in first. The case with fourteen tiles relies on this when it drops the
// first element to take away the finishing tile.
std::vector<int> held(const Groups& g, int thrown) {
    std::vector<int> out{thrown};
    for (const auto& x : g) out.insert(out.end(), x.begin(), x.end());
    return out;
}

// Two kinds of refusal are kept apart. If the thrown tile and the groups don't use up the fifteen
// held tiles exactly, the code is FINISH_NOT_FINISHED; if the tiles add up but a group or pair is
// false, or a player gone double finishes in groups, it is FINISH_CHECK_FAILED.
TEST(FinishTest, AcceptedAndRefusedFinishes) {
    const auto mine = held(HAND, THROWN);
    // Seven pairs make 14 tiles, and yellow 1 is the one thrown. The two fake okeys pair with each
    // other, and the joker pairs with yellow 9.
    const Groups pairs = {{red(1), copy2(red(1))},   {red(2), copy2(red(2))},     {blue(3), copy2(blue(3))},
                          {blue(4), copy2(blue(4))}, {black(5), copy2(black(5))}, {FAKE_OKEY_1, FAKE_OKEY_2},
                          {yellow(9), JOKER}};
    const auto pairsHeld = held(pairs, yellow(1));
    struct Case {
        const char* what;
        std::vector<int> held;
        int thrown;
        Groups groups;
        bool doubled;
        int code;
        bool pairs;
    } cases[] = {
        {"four groups", mine, THROWN, HAND, false, FINISH_OK, false},
        {"a tile not held thrown", mine, yellow(2), HAND, false, FINISH_NOT_FINISHED, false},
        {"a tile left out", mine, THROWN, {HAND[0], HAND[1], HAND[2]}, false, FINISH_NOT_FINISHED, false},
        {"a tile sent twice",
         mine,
         THROWN,
         {HAND[0], HAND[0], HAND[1], HAND[2], HAND[3]},
         false,
         FINISH_NOT_FINISHED,
         false},
        {"fourteen held", std::vector<int>(mine.begin() + 1, mine.end()), THROWN, HAND, false, FINISH_NOT_FINISHED,
         false},
        {"a group that is no group",
         mine,
         THROWN,
         {{red(1), red(2), blue(4)}, {red(3), blue(5), blue(6)}, HAND[2], HAND[3]},
         false,
         FINISH_CHECK_FAILED,
         false},
        {"gone double, finished in groups", mine, THROWN, HAND, true, FINISH_CHECK_FAILED, false},
        {"seven pairs", pairsHeld, yellow(1), pairs, false, FINISH_OK, true},
        {"seven pairs gone double", pairsHeld, yellow(1), pairs, true, FINISH_OK, true},
        {"a pair that is none",
         pairsHeld,
         yellow(1),
         {{red(1), red(2)}, {copy2(red(1)), copy2(red(2))}, pairs[2], pairs[3], pairs[4], pairs[5], pairs[6]},
         false,
         FINISH_CHECK_FAILED,
         true},
    };
    for (const auto& c : cases) {
        const FinishVerdict v = checkFinish(c.held, c.thrown, c.groups, IND, c.doubled);
        EXPECT_EQ(v.code, c.code) << c.what;
        // The pairs flag is compared for accepted finishes alone, so its value in the refused
        // cases has no effect.
        if (v.code == FINISH_OK) {
            EXPECT_EQ(v.pairs, c.pairs) << c.what;
        }
    }
}

// Ties the bots' search to the server's check: whatever findFinish returns must pass checkFinish.
// Fixed hands show that it finds groups, jokers, wrapping runs and pairs, and finds nothing where
// nothing fits.
TEST(FinishTest, TheBotsFindFinishesThatTheCheckAccepts) {
    struct Case {
        const char* what;
        std::vector<int> held;
        bool finishes;
    } cases[] = {
        {"four groups", held(HAND, THROWN), true},
        {"a joker for blue 5", held({HAND[0], {blue(4), JOKER, blue(6)}, HAND[2], HAND[3]}, THROWN), true},
        {"sets and a wrapping run",
         held({{red(7), blue(7), black(7)},
               {red(9), blue(9), yellow(9), black(9)},
               {blue(11), blue(12), blue(13), blue(1)},
               {yellow(2), yellow(3), yellow(4)}},
              red(2)),
         true},
        {"seven pairs",
         held({{red(1), copy2(red(1))},
               {red(2), copy2(red(2))},
               {blue(3), copy2(blue(3))},
               {blue(4), copy2(blue(4))},
               {black(5), copy2(black(5))},
               {yellow(6), copy2(yellow(6))},
               {yellow(9), JOKER}},
              blue(8)),
         true},
        {"nothing fits",
         {red(1), blue(3), black(5), yellow(7), red(9), blue(11), black(13), yellow(2), red(4), blue(6), black(8),
          yellow(10), red(12), blue(1), black(3)},
         false},
    };
    for (const auto& c : cases) {
        // The search gets all fifteen tiles and chooses the thrown one itself, so the test checks
        // its choice and doesn't expect a particular tile.
        const auto f = findFinish(c.held, IND);
        ASSERT_EQ(f.has_value(), c.finishes) << c.what;
        // An expected miss has no finish to check, and reading f below would be invalid.
        if (!f) continue;
        EXPECT_EQ(checkFinish(c.held, f->thrown, f->groups, IND, false).code, FINISH_OK) << c.what;
        EXPECT_FALSE(IND.isJoker(f->thrown)) << "a joker is kept: " << c.what;
    }
    // Whatever the deal, a finish the bots find is one the check accepts.
    for (std::uint64_t seed = 1; seed <= 200; ++seed) {
        const Deal d = dealHand(seed, std::vector<int>{0, 1});
        // Seat 0 is listed first and so holds the 15 tiles a finish needs. Seeds without a finish
        // pass silently, since the loop tests what is found and not how often.
        if (const auto f = findFinish(d.hands[0], d.indicator)) {
            EXPECT_EQ(checkFinish(d.hands[0], f->thrown, f->groups, d.indicator, false).code, FINISH_OK) << seed;
        }
    }
}

// Red 1-2-3 is a run and blue 7-8 lacks one tile, which leaves yellow 12 as the tile with no
// partner.
TEST(BotChoiceTest, ThrowsTheLoneTileKeepsJokersAndTakesWhatCompletesAGroup) {
    const std::vector<int> hand = {red(1), red(2), red(3), blue(7), blue(8), JOKER, yellow(12)};
    EXPECT_EQ(leastUseful(hand, IND), yellow(12));
    // With two tiles to choose from, red 5 must go even though it is the only ordinary tile left.
    EXPECT_NE(leastUseful(std::vector<int>{JOKER, red(5)}, IND), JOKER);
    // Blue 9 and blue 6 extend blue 7-8 at either end, while black 11 has no neighbour in the hand
    // and must be refused.
    EXPECT_TRUE(completesGroup(hand, blue(9), IND));
    EXPECT_TRUE(completesGroup(hand, blue(6), IND));
    EXPECT_FALSE(completesGroup(hand, black(11), IND));
    EXPECT_TRUE(completesGroup(hand, copy2(red(13)), IND)) << "a joker always helps";
}

}  // namespace
}  // namespace okey::devserver
