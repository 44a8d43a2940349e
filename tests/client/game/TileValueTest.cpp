/*
 * Pins down the tile arithmetic: how an id becomes a colour and a number, how the indicator set in
 * GameVars picks the okey, and how tiles sort. Ids 0 to 103 hold two copies of 52 faces, thirteen
 * numbers to a colour. The fakes F1 and F2 have no face of their own and take the value of the
 * current okey, so a test sets the indicator before reading it. The last test reads shared fields
 * without setting them first.
 */
#include "game/TileValue.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "constants/TileColors.h"
#include "game/GameVars.h"
#include "TileIds.h"

namespace okey::test {
namespace {

using TileValueTest = GameStateTest;

TEST_F(TileValueTest, ColourAndNumberAcrossTheFaceBoundaries) {
    struct Case {
        int id;
        std::uint32_t color;
        int number;
    };
    // Take id 25: 25 % 52 / 13 = 1 is blue, and 25 % 13 + 1 = 13. Ids 52 and 103 repeat faces 0
    // and 51, while -1 yields colour 0 and number 0.
    const Case cases[] = {
        {0, TileColors::RED, 1},
        {12, TileColors::RED, 13},
        {13, TileColors::BLUE, 1},
        {25, TileColors::BLUE, 13},
        {26, TileColors::BLACK, 1},
        {38, TileColors::BLACK, 13},
        {39, TileColors::YELLOW, 1},
        {51, TileColors::YELLOW, 13},
        {52, TileColors::RED, 1},
        {103, TileColors::YELLOW, 13},
        {-1, 0, 0},
    };
    for (const auto& c : cases) {
        const TileValue v = TileValue::of(c.id);
        EXPECT_EQ(v.color, c.color) << c.id;
        EXPECT_EQ(v.number, c.number) << c.id;
    }
}

TEST_F(TileValueTest, OkeyFollowsTheIndicatorInItsColour) {
    struct Case {
        int indicator;
        int okeyFace;
        std::uint32_t color;
        int number;
    };
    // The okey is one number above the indicator, and 13 wraps to 1 within its colour: blue 13
    // (25) gives blue 1 (13), not the next id 26. Indicator 64 is the second copy of 12 and gives
    // the same okey.
    const Case cases[] = {
        {0, 1, TileColors::RED, 2},       {11, 12, TileColors::RED, 13},   {12, 0, TileColors::RED, 1},
        {25, 13, TileColors::BLUE, 1},    {51, 39, TileColors::YELLOW, 1}, {64, 0, TileColors::RED, 1},
        {103, 39, TileColors::YELLOW, 1},
    };
    for (const auto& c : cases) {
        GameVars::setGostergeId(c.indicator);
        EXPECT_EQ(GameVars::okeyFace(), c.okeyFace) << c.indicator;
        EXPECT_TRUE(GameVars::isOkey(c.okeyFace)) << c.indicator;
        EXPECT_TRUE(GameVars::isOkey(c.okeyFace + 52)) << c.indicator;
        for (int fake : {F1, F2}) {
            EXPECT_FALSE(GameVars::isOkey(fake)) << c.indicator;
            EXPECT_EQ(TileValue::of(fake).color, c.color) << c.indicator;
            EXPECT_EQ(TileValue::of(fake).number, c.number) << c.indicator;
            EXPECT_EQ(TileValue::colorFromId(fake), c.color) << c.indicator;
        }
    }
}

TEST_F(TileValueTest, OkeyAndIndicatorTestsNeedAnIndicatorAndANumberedId) {
    EXPECT_FALSE(GameVars::isOkey(0));
    EXPECT_FALSE(GameVars::isGosterge(0));
    GameVars::setGostergeId(50);         // yellow 12: okey yellow 13 (face 51)
    EXPECT_FALSE(GameVars::isOkey(-1));  // the blank tile is never the okey, even with face 51
    EXPECT_TRUE(GameVars::isOkey(51));
    EXPECT_TRUE(GameVars::isGosterge(50));
    EXPECT_TRUE(GameVars::isGosterge(102));  // the other copy
    EXPECT_FALSE(GameVars::isGosterge(-1));
    // 105 % 52 is 1, the indicator's own face, so a bare remainder would match here; ids above 103
    // must not count.
    GameVars::setGostergeId(1);
    EXPECT_FALSE(GameVars::isGosterge(105));
    GameVars::setGostergeId(12);  // okey red 1 (face 0)
    EXPECT_FALSE(GameVars::isOkey(104));
    EXPECT_TRUE(GameVars::isSahteOkey(104));
    EXPECT_FALSE(GameVars::isSahteOkey(103));
    GameVars::setGostergeId(200);  // out of range clears the indicator
    EXPECT_FALSE(GameVars::hasOkey());
    EXPECT_FALSE(GameVars::isOkey(0));
}

TEST_F(TileValueTest, OrdersOfTiles) {
    GameVars::setGostergeId(K(6));  // okey black 7
    std::vector<int> ids = {Y(1), K(1), B(1), R(1), F1};
    std::vector<TileValue> byColour;
    for (int id : ids) byColour.push_back(TileValue::of(id));
    // Colour order puts blue and black before red, while faceKey below follows the ids and starts
    // with red. F1 sorts as black 7 in both.
    std::stable_sort(byColour.begin(), byColour.end(), TileValue::colorThenNumberLess);
    std::vector<int> got;
    for (const auto& v : byColour) got.push_back(v.id);
    EXPECT_EQ(got, (std::vector<int>{B(1), K(1), F1, R(1), Y(1)}));

    std::stable_sort(ids.begin(), ids.end(),
                     [](int a, int b) { return TileValue::faceKey(a) < TileValue::faceKey(b); });
    EXPECT_EQ(ids, (std::vector<int>{R(1), B(1), K(1), F1, Y(1)}));
    EXPECT_EQ(TileValue::faceKey(F1), K(7));
    EXPECT_EQ(TileValue::numberKey(F2), 7);
    EXPECT_EQ(TileValue::numberKey(R(13, 2)), 13);
}

TEST_F(TileValueTest, SharedStateStartsAsAFreshRun) {
    EXPECT_EQ(GameVars::lastThrown, 4294967295u);
    EXPECT_EQ(GameVars::completeLastThrown, 4294967295u);
    // NaN is unequal even to itself, so an equality check could not test this.
    EXPECT_TRUE(std::isnan(GameVars::currentGameId));
    EXPECT_EQ(GameVars::lastTakenTile, -1);
    EXPECT_EQ(GameVars::playerState, PlayerState::NOT_MY_TURN);
    // 106 tiles, less 14 a player, the starter's fifteenth and the indicator: 106 - 28 - 2 = 76
    // for two players.
    EXPECT_EQ(GameVars::pileCountAtDeal(2), 76);
    EXPECT_EQ(GameVars::pileCountAtDeal(3), 62);
    EXPECT_EQ(GameVars::pileCountAtDeal(4), 48);
}

}  // namespace
}  // namespace okey::test
