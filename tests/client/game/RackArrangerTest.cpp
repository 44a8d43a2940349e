/*
 * Lays fixed hands on an empty rack of two rows by twelve columns and compares whole rows, so gaps
 * are checked as strictly as tiles. All tests but the last set the indicator first, because it
 * decides which face is the okey. The seri and pairs helpers arrange a raw hand, while the winner
 * tests pass groups that are already formed. The last test calls the two placing steps itself to
 * show the start slot they share.
 */
#include "game/RackArranger.h"

#include <algorithm>
#include <vector>

#include "TileIds.h"

namespace okey::test {
namespace {

// Empty slots are written as _ so that an expected row reads like the rack itself. Vector equality
// also compares length, so each Row needs all twelve entries.
constexpr int _ = RackGrid::EMPTY;
using Row = std::vector<int>;

Row row(const RackGrid& g, int r) {
    Row out;
    for (int c = 0; c < 12; ++c) out.push_back(g.at({r, c}));
    return out;
}

class RackArrangerTest : public GameStateTest {
protected:
    RackGrid seri(std::vector<int> hand) {
        RackGrid g;
        RackArranger().seri(hand, g);
        return g;
    }
    RackGrid pairs(std::vector<int> hand) {
        RackGrid g;
        RackArranger().pairs(hand, g);
        return g;
    }
};

TEST_F(RackArrangerTest, SeriDizWorkedExamples) {
    GameVars::setGostergeId(K(1));  // okey black 2
    struct Case {
        const char* name;
        std::vector<int> hand;
        Row row0, row1;
    };
    // In the first case K(9) goes to the run K(7), K(8), K(9), which leaves only two loose nines
    // and no set. The three runs take 4 + 3 + 3 columns plus two gaps, exactly twelve, so the rest
    // starts row 1, with a gap where the colour changes. No hand here holds black 2 or a fake
    // okey, so jokers play no part.
    const Case cases[] = {
        {"runs are found before sets",
         {R(1), R(2), R(3), R(4), K(7), K(8), B(9), K(9), Y(9), Y(11), Y(12), Y(13), B(2), B(5)},
         {R(1), R(2), R(3), R(4), _, K(7), K(8), K(9), _, Y(11), Y(12), Y(13)},
         {B(2), B(5), B(9), _, Y(9), _, _, _, _, _, _, _}},
        {"sets are placed before runs",
         {R(5), B(5), K(5), Y(5), R(1), R(2), R(3), B(9), B(10), B(11), Y(13), R(5, 2)},
         {R(5, 2), B(5), K(5), Y(5), _, R(1), R(2), R(3), _, B(9), B(10), B(11)},
         {R(5), _, Y(13), _, _, _, _, _, _, _, _, _}},
        {"a change of colour ends a run",
         {R(4), R(5), B(6)},
         {R(4), R(5), _, B(6), _, _, _, _, _, _, _, _},
         Row(12, _)},
        {"a red copy of a set of four stays in the rest",
         {R(7), R(7, 2), B(7), K(7)},
         {R(7, 2), B(7), K(7), _, R(7), _, _, _, _, _, _, _},
         Row(12, _)},
        {"eight of a number: the moved copies are a second set, placed first",
         {R(7), R(7, 2), B(7), B(7, 2), K(7), K(7, 2), Y(7), Y(7, 2)},
         {B(7, 2), K(7, 2), Y(7, 2), _, R(7, 2), B(7), K(7), Y(7), _, R(7), _, _},
         Row(12, _)},
    };
    for (const auto& c : cases) {
        const RackGrid g = seri(c.hand);
        EXPECT_EQ(row(g, 0), c.row0) << c.name;
        EXPECT_EQ(row(g, 1), c.row1) << c.name;
    }
}

TEST_F(RackArrangerTest, JokersKeepTheirNaturalPlaceButFakeOkeysJoinRuns) {
    GameVars::setGostergeId(R(13));  // okey red 1: the lowest face opens a run at its own value
    EXPECT_EQ(row(seri({R(1), R(2), R(3)}), 0), (Row{R(1), R(2), R(3), _, _, _, _, _, _, _, _, _}));

    GameVars::setGostergeId(R(4));  // okey red 5
    EXPECT_EQ(row(seri({R(4), R(5), R(6)}), 0), (Row{R(4), R(5), R(6), _, _, _, _, _, _, _, _, _}))
        << "no run: all three stay in the rest, one colour, no gaps";
    // The fake okey takes the okey's face, red 5, so 4, 5, 6 is a run and B(1) follows after a
    // gap.
    const RackGrid withFake = seri({R(4), F1, R(6), B(1)});
    EXPECT_EQ(row(withFake, 0), (Row{R(4), F1, R(6), _, B(1), _, _, _, _, _, _, _}));
}

TEST_F(RackArrangerTest, FifteenTilesThatOverflowTheLastRowStayOnTheRack) {
    GameVars::setGostergeId(K(1));
    std::vector<int> hand = {B(12), K(12), Y(12), Y(1), Y(5), Y(9)};
    for (int n = 1; n <= 9; ++n) hand.push_back(R(n));
    const RackGrid g = seri(hand);
    EXPECT_EQ(g.count(), 15);
    // The set fills columns 0 to 2. A run of nine from column 4 would need column 12, so it moves
    // to row 1. After its gap only columns 10 and 11 are left for Y(1) and Y(5), and Y(9) falls
    // back to the first empty slot, column 3 of row 0, with no gap before it.
    EXPECT_EQ(row(g, 0), (Row{B(12), K(12), Y(12), Y(9), _, _, _, _, _, _, _, _}));
    EXPECT_EQ(row(g, 1), (Row{R(1), R(2), R(3), R(4), R(5), R(6), R(7), R(8), R(9), _, Y(1), Y(5)}));
}

TEST_F(RackArrangerTest, CiftDiz) {
    GameVars::setGostergeId(K(1));  // okey black 2
    // Both okeys and both fake okeys carry black 2: they make two pairs, nothing is paired twice.
    // A partner is the last later match, so the first okey pairs with the second fake okey.
    RackGrid g = pairs({K(2), F1, R(3), K(2, 2), F2, B(9)});
    EXPECT_EQ(row(g, 0), (Row{K(2), F2, _, F1, K(2, 2), _, R(3), B(9), _, _, _, _}));

    std::vector<int> seven;
    for (int n = 3; n <= 9; ++n) {
        seven.push_back(B(n));
        seven.push_back(B(n, 2));
    }
    g = pairs(seven);
    // A pair and its gap take three columns, so pair i, counted from 0, starts at row i / 4,
    // column 3 * (i % 4): the fifth, blue 7, opens row 1.
    EXPECT_EQ(row(g, 0), (Row{B(3), B(3, 2), _, B(4), B(4, 2), _, B(5), B(5, 2), _, B(6), B(6, 2), _}));
    EXPECT_EQ(row(g, 1), (Row{B(7), B(7, 2), _, B(8), B(8, 2), _, B(9), B(9, 2), _, _, _, _}));
}

TEST_F(RackArrangerTest, WinnerLayout) {
    GameVars::setGostergeId(B(8));  // okey blue 9
    const int J = B(9);
    struct Case {
        const char* name;
        std::vector<std::vector<int>> groups;
        bool isDouble;
        Row row0, row1;
    };
    // In the second case the third group would cover columns 9 to 11 and wraps, although seri lets
    // a run end in column 11. In the last case 999 is outside the ids 0 to 105, and skipped groups
    // use up no columns, so R(3) lands in column 0.
    const Case cases[] = {
        {"a group that would end in column 11 starts the next row",
         {{R(1), R(2), R(3), R(4)}, {B(7), K(7), R(7)}, {Y(10), Y(11), Y(12), Y(13)}},
         false,
         {R(1), R(2), R(3), R(4), _, B(7), K(7), R(7), _, _, _, _},
         {Y(10), Y(11), Y(12), Y(13), _, _, _, _, _, _, _, _}},
        {"four, three, three: the third wraps too",
         {{R(1), R(2), R(3), R(4)}, {K(5), K(6), K(7)}, {Y(2), Y(3), Y(4)}},
         false,
         {R(1), R(2), R(3), R(4), _, K(5), K(6), K(7), _, _, _, _},
         {Y(2), Y(3), Y(4), _, _, _, _, _, _, _, _, _}},
        {"a leading 1 goes behind the 13; a joker fills the gap; a set shows its joker first",
         {{K(1), K(11), K(12), K(13)}, {J, R(3), R(5), R(6)}, {B(8), K(8), R(8), J + 52}},
         false,
         {K(11), K(12), K(13), K(1), _, R(3), J, R(5), R(6), _, _, _},
         {J + 52, B(8), K(8), R(8), _, _, _, _, _, _, _, _}},
        {"seven pairs",
         {{R(1), R(1, 2)},
          {R(2), R(2, 2)},
          {R(3), R(3, 2)},
          {R(4), R(4, 2)},
          {R(5), R(5, 2)},
          {R(6), R(6, 2)},
          {F1, F2}},
         true,
         {R(1), R(1, 2), _, R(2), R(2, 2), _, R(3), R(3, 2), _, R(4), R(4, 2), _},
         {R(5), R(5, 2), _, R(6), R(6, 2), _, F1, F2, _, _, _, _}},
        {"malformed groups from the server are skipped",
         {{}, {R(1), 999}, {R(2)}, {R(3), R(4)}},
         true,
         {R(3), R(4), _, _, _, _, _, _, _, _, _, _},
         Row(12, _)},
    };
    for (const auto& c : cases) {
        RackGrid g;
        RackArranger::winner(c.groups, c.isDouble, g);
        EXPECT_EQ(row(g, 0), c.row0) << c.name;
        EXPECT_EQ(row(g, 1), c.row1) << c.name;
    }
}

TEST_F(RackArrangerTest, FakeOkeyInTheWinnersRunStandsForTheOkey) {
    GameVars::setGostergeId(Y(12));  // okey yellow 13: a fake okey closing 11, 12 stands for 13
    EXPECT_EQ(RackArranger::winnerGroupOrder(std::vector<int>{Y(1), Y(11), Y(12), F1}),
              (std::vector<int>{Y(11), Y(12), F1, Y(1)}));
}

TEST_F(RackArrangerTest, StartSlotCarriesFromGroupsToTheRest) {
    RackArranger a;
    RackGrid g;
    a.putValidTileGroups({{{R(1), R(2), R(3)}, -1, -1}}, g);
    EXPECT_EQ(a.startSlot(), (Slot{0, 4}));
    // The group ended in column 2, so the rest begins at column 4. A -1 here leaves its slot
    // empty: B(1) takes column 4 and B(5) column 6. The start slot then returns to the top left.
    const int rest[] = {B(1), -1, B(5)};
    a.putUnvalidHandOnIstaka(rest, g);
    EXPECT_EQ(a.startSlot(), (Slot{0, 0}));
    EXPECT_EQ(row(g, 0), (Row{R(1), R(2), R(3), _, B(1), _, B(5), _, _, _, _, _}));
}

}  // namespace
}  // namespace okey::test
