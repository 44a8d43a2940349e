// The headless app against the real kestrova-server process, whose bots never lay out a hand:
// every hand runs to the empty deck. Through the screens by touch, the player goes double and
// plays the hand out; the last throw empties the deck, the hand ends for everyone, and the next
// hand the server deals starts from a clean table: no double mark on any seat, the double button
// free to tap and the thrown-tiles button gone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "constants/ViewKeys.h"
#include "events/PostEvent.h"
#include "game/GameVars.h"
#include "models/GameManager.h"
#include "models/GameTracker.h"
#include "platform/ui/Button.h"
#include "support/DevServerAppFixture.h"
#include "support/Screenshot.h"
#include "support/TouchTurn.h"
#include "utils/ViewManager.h"
#include "views/game/UserFrame.h"
#include "views/game/VGame.h"

namespace okey {
namespace {

using namespace std::chrono_literals;
using platform::testing::Harness;

class DevServerEmptyDeckE2ETest : public testing::DevServerAppFixture {
protected:
    // Quick bots that never finish, a quick deal and next hand, turns the server never plays.
    std::vector<std::string> serverArgs() const override {
        std::vector<std::string> args = {"--port", "0", "--bots", "3", "--seed", "5", "--think", "0.01"};
        args.insert(args.end(), {"--fill", "0.1", "--start", "0.3", "--next", "0.5", "--turn", "30"});
        args.insert(args.end(), {"--bots-never-finish", "--no-daily-bonus", "--quiet"});
        return args;
    }

    VGame& table() { return viewOf<VGame>(ViewKeys::GAME); }
    std::string dialogTitle() { return h.shown(h.find("dialogTitle")) ? h.text(h.find("dialogTitle")) : ""; }

    // "Çift", then "Evet" in the dialog: the server's answer marks the player double.
    void goDoubleByTouch() {
        ASSERT_TRUE(h.tap(table().doubleButton())) << "the double button is covered";
        ASSERT_TRUE(pumpUntil([&] { return dialogTitle() == "Çifte Git"; }));
        h.advance(0.5);
        ASSERT_TRUE(h.tap(*h.find("dialogAccept")));
        ASSERT_TRUE(pumpUntil([&] { return game().isDouble(); }));
        h.advanceFrames(2);
    }

    // A touch at the node's centre reaches it (or a part of it).
    bool onTop(const platform::display::Node& node) {
        for (const auto* n = h.hitAt(Harness::centreOf(node)); n; n = n->parent())
            if (n == &node) return true;
        return false;
    }
    bool doubleMarkShown(int seat) { return h.shown(table().frameAt(seat)->childByName("frameDouble")); }
};

TEST_F(DevServerEmptyDeckE2ETest, AHandPlayedToTheEmptyDeckLeavesNoDoubleStateToTheNextHand) {
    ASSERT_NO_FATAL_FAILURE(openTableThroughTheScreens());
    h.advance(0.5);  // the deal lands
    ASSERT_NO_FATAL_FAILURE(goDoubleByTouch());
    EXPECT_TRUE(doubleMarkShown(0));
    EXPECT_TRUE(h.shown(&table().thrownTilesButton()));
    EXPECT_FALSE(h.shown(&table().doubleButton()));

    // Touch play until the last throw empties the deck: no winner, no ending panel.
    testsupport::TouchTurn turn(h);
    ASSERT_TRUE(testsupport::pumpUntil([&] { return seen[PostEvent::NO_TILES_LEFT] == 1; },
                                       [&] {
                                           h.advanceFrames(1);
                                           turn.play(game().gameActive());
                                       },
                                       120s))
        << "draws " << turn.draws << ", throws " << turn.throws << ", deck " << GameVars::pileCount;
    EXPECT_EQ(GameVars::pileCount, 0);
    EXPECT_GT(turn.throws, 0);
    EXPECT_EQ(seen[PostEvent::GAME_ENDED], 0) << "nobody finished";
    EXPECT_FALSE(game().gameActive());
    EXPECT_EQ(GameTracker::gamesWon, 0);

    // The server deals the next hand of the series by itself.
    ASSERT_TRUE(pumpUntil([&] { return seen[PostEvent::GAME_STARTED] == 2 && game().gameActive(); }));
    h.advance(0.5);
    EXPECT_FALSE(game().isDouble());
    for (int seat = 0; seat < 4; ++seat) EXPECT_FALSE(doubleMarkShown(seat)) << "2x on seat " << seat;
    EXPECT_FALSE(h.shown(&table().thrownTilesButton()));
    EXPECT_TRUE(h.shown(&table().doubleButton()));
    EXPECT_TRUE(table().doubleButton().isEnabled());
    EXPECT_TRUE(onTop(table().doubleButton())) << "covered at its centre";
    // The table as the player's first turn of the hand comes: the bots wait, nothing moves.
    ASSERT_TRUE(pumpUntil([&] { return GameVars::playerState == PlayerState::CAN_TAKE; }));
    h.advance(1);
    EXPECT_FALSE(h.shown(&table().thrownTilesButton()));
    testsupport::writeScreenshot(h, "devserver_hand_after_deck_empty");

    // And it answers: the player goes double in this hand too.
    ASSERT_NO_FATAL_FAILURE(goDoubleByTouch());
    EXPECT_TRUE(doubleMarkShown(0));
    EXPECT_TRUE(h.shown(&table().thrownTilesButton()));
}

}  // namespace
}  // namespace okey
