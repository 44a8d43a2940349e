// The one-finger play on the tiles, through the real hit test on a headless stage: where a drag
// ends decides what the table view is asked, and the rack places what comes back to it.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/ProcessState.h"
#include "constants/AppConstants.h"
#include "constants/IstakaFindMissingResults.h"
#include "events/TileEvent.h"
#include "game/GameLayers.h"
#include "game/GameVars.h"
#include "game/Istaka.h"
#include "game/TileGesture.h"
#include "game/TileRotater.h"
#include "game/AnimTile.h"
#include "models/UserInfo.h"
#include "platform/display/Quad.h"
#include "platform/testing/Harness.h"
#include "support/RecordingTableView.h"

namespace okey::test {
namespace {

using platform::display::Point;

// Plays presses, moves and releases through the harness and checks what the table view is asked,
// where the tile ends up and whether GameVars::selectedTile is let go. SetUp lays rack, middle,
// throw area, pile and drag layer at fixed places and enters them in GameLayers, where the code
// under test finds them. The view merely records its calls and gives preset answers, so a tile
// handed over to it stays on the drag layer. Tests with many cases call SetUp and TearDown
// themselves to get a fresh table for each.
class TileGestures : public ::testing::Test {
protected:
    void SetUp() override {
        // Comes first, because the layers and game variables set up below are process-wide and
        // would otherwise carry over from the test before.
        resetProcessState();
        AppConstants::SCALE_FACTOR = 2;
        // The view is made once for the fixture while SetUp may run many times, so the calls of
        // the previous case have to be cleared.
        view->clear();
        // Everything hangs on this one sprite, so TearDown can take the whole table off the stage
        // with a single call.
        table = std::make_shared<platform::display::Sprite>();
        h.stage().addChild(table);
        auto& stage = *table;
        rack = std::make_shared<Istaka>(2);
        rack->y = 212;
        stage.addChild(rack);
        GameLayers::istaka = rack;
        middle = std::make_shared<platform::display::Sprite>();
        middle->setPosition(180, 60);
        middle->addChild(std::make_shared<platform::display::Quad>(120, 70));
        stage.addChild(middle);
        GameLayers::middleGroupLayer = middle;
        throwArea = std::make_shared<platform::display::Quad>(100, 50);
        throwArea->setPosition(340, 140);
        // It marks where a throw may end and must not take the touch itself.
        throwArea->touchable = false;
        stage.addChild(throwArea);
        GameLayers::myThrowArea = throwArea;
        pile = std::make_shared<platform::display::Sprite>();
        pile->setPosition(20, 120);
        stage.addChild(pile);
        GameLayers::takePile = pile;
        // Added after the other layers, so a tile being dragged lies above them.
        GameLayers::dragLayer = std::make_shared<platform::display::Sprite>();
        stage.addChild(GameLayers::dragLayer);
        GameLayers::game = view;
    }
    void TearDown() override {
        table->removeFromParent();
        resetProcessState();
    }

    TilePtr onRack(int id, int row, int col) {
        auto t = std::make_shared<Tile>(id);
        // A slot that is taken or out of range fails here, at its cause, and not in some later
        // check.
        EXPECT_TRUE(rack->putTile(t, row, col));
        return t;
    }
    // The blank has id -1 because its face is not known before it is taken; waitingTake tells it
    // apart from a tile in play.
    TilePtr offered() {  // the deck's blank tile, as the table view lays it on the middle
        auto t = std::make_shared<Tile>(-1);
        t->waitingTake = true;
        t->setPosition(10, 10);
        middle->addChild(t);
        listen(*t);
        return t;
    }
    TilePtr onPile(int id) {
        auto t = std::make_shared<Tile>(id);
        // Shown smaller on the pile, so that a test can see the scale go back to 1 on picking up.
        t->setScale(0.8f);
        pile->addChild(t);
        return t;
    }
    void listen(Tile& t) {
        for (const char* type : {TileEvent::TAKE_STARTED, TileEvent::TAKE_ENDED})
            t.on(type, [this, type](platform::core::DispatchEvent&) { raised.emplace_back(type); });
    }
    // Where a drop is aimed: the centre of the target, or of the cell (row, col) of the rack.
    Point target(const std::string& where) {
        // The centre worked out from the layout: 340 + 100 / 2 = 390 and 140 + 50 / 2 = 165. In
        // the same way the middle gives 180 + 60 and 60 + 35, while 460, 20 lies outside every
        // target.
        if (where == "throw area") return Point{390, 165};
        if (where == "middle") return Point{240, 95};
        if (where == "elsewhere") return Point{460, 20};
        // The position found is relative to the rack, so the rack's own place is added, and then
        // 18 and 22 to get from the corner of the cell to its centre.
        const auto p = rack->findPosition(1, 10);
        return Point{rack->x + p.x + 18, rack->y + p.y + 22};
    }
    void dragTo(const TilePtr& t, Point to) {
        const Point from = platform::testing::Harness::centreOf(*t);
        h.press(from);
        // A stop halfway makes this a drag in steps, as a finger would do it, and not one jump to
        // the target.
        h.move({(from.x + to.x) / 2, (from.y + to.y) / 2});
        h.move(to);
        h.release(to);
    }

    // Declared first and so destroyed last, after the display objects below that hang on its
    // stage.
    platform::testing::Harness h;
    std::shared_ptr<testing::RecordingTableView> view = std::make_shared<testing::RecordingTableView>();
    IstakaPtr rack;
    std::shared_ptr<platform::display::Sprite> table, middle, pile;
    std::shared_ptr<platform::display::Quad> throwArea;
    std::vector<std::string> raised;
};

// Every way a drag can end, from each container the tile can leave.
TEST_F(TileGestures, WhereADragEndsDecidesWhatTheTableIsAsked) {
    struct Case {
        std::string from, to;
        bool firstRound;
        // Becomes the view's answer to canThrow. Rows where the view is not asked, such as a drop
        // on the rack, do not depend on it.
        bool allowed;
        std::vector<std::string> calls;
        std::string lands;  // "rack slot", "first empty", "drag layer" (left to the view)
    };
    // A rack tile that is refused goes back through the view, which is asked to return it to its
    // previous position. A deck tile has no such position, so the gesture itself puts it in the
    // first empty slot. For the deck, canTake is asked on picking up and canThrow on dropping; a
    // pile tile is taken with takeTileFromLeft and no question before it. In the first round a
    // rack tile dropped on the middle is offered as the indicator instead of finishing the hand.
    const std::vector<Case> cases = {
        {"rack", "throw area", false, true, {"canThrow", "throwTile(tile)"}, "drag layer"},
        {"rack", "throw area", false, false, {"canThrow", "putTileBackToPrevPosition(tile, animated)"}, "drag layer"},
        {"rack", "middle", false, true, {"canThrow", "checkComplete(tile)"}, "drag layer"},
        {"rack", "middle", false, false, {"canThrow", "putTileBackToPrevPosition(tile, animated)"}, "drag layer"},
        {"rack", "middle", true, true, {"gosterge(63)", "putTileBackToPrevPosition(tile, animated)"}, "drag layer"},
        {"rack", "elsewhere", false, true, {"putTileBackToPrevPosition(tile, animated)"}, "drag layer"},
        {"rack", "rack", false, true, {}, "rack slot"},
        {"deck", "throw area", false, false, {"canTake", "canThrow"}, "first empty"},
        {"deck", "throw area", false, true, {"canTake", "canThrow", "throwTile(tile)"}, "drag layer"},
        {"deck", "middle", true, true, {"canTake"}, "first empty"},
        {"deck", "rack", false, true, {"canTake"}, "rack slot"},
        {"pile", "elsewhere", false, true, {"takeTileFromLeft(tile)"}, "first empty"},
        {"pile", "rack", false, true, {"takeTileFromLeft(tile)"}, "rack slot"},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.from + " -> " + tc.to + (tc.firstRound ? ", first round" : "") +
                     (tc.allowed ? "" : ", refused"));
        SetUp();
        // Set after SetUp, which resets the process state and would wipe these values out.
        GameVars::setGostergeId(11);
        GameVars::isFirstRound = tc.firstRound;
        view->throwAnswer = tc.allowed ? ThrowingResult::SUCCESS : ThrowingResult::TILE_NOT_TAKEN;
        // Fills slot (0, 0), so the first empty one is (0, 1) and a tile placed there has plainly
        // been put there.
        onRack(0, 0, 0);
        TilePtr t = tc.from == "rack" ? onRack(63, 0, 5) : tc.from == "deck" ? offered() : onPile(40);
        dragTo(t, target(tc.to));
        EXPECT_EQ(view->calls, tc.calls);
        // Holds for every ending; a tile still selected would block the next drag.
        EXPECT_EQ(GameVars::selectedTile, nullptr);
        if (tc.lands == "drag layer") {
            EXPECT_EQ(t->parent(), GameLayers::dragLayer.get());
        }
        if (tc.lands == "first empty") {
            EXPECT_EQ(rack->tileAt(0, 1), t);
        }
        if (tc.lands == "rack slot") {
            EXPECT_EQ(rack->tileAt(1, 10), t);
        }
        if (tc.from == "deck") {
            std::vector<std::string> expected = {"takeStarted"};
            // The take ends when the tile reaches the rack. Thrown straight on, it is in the
            // view's hands, and takeEnded is not raised by the gesture.
            if (tc.lands != "drag layer") expected.push_back("takeEnded");
            EXPECT_EQ(raised, expected);
        }
        EXPECT_FLOAT_EQ(t->scaleX, 1) << "a pile tile is shown full size once picked up";
        // SetUp does not empty this list, so the next case would find these events in front of its
        // own.
        raised.clear();
        TearDown();
    }
}

TEST_F(TileGestures, ARefusedTakeDragsNothingAndTheTableOffersAFreshTile) {
    // The refusal comes on the press, before any move: the tile keeps its place in the middle,
    // nothing is selected and takeStarted is not raised.
    view->takeAnswer = TakingResult::INVALID_COUNT;
    auto t = offered();
    h.press(platform::testing::Harness::centreOf(*t));
    EXPECT_EQ(view->calls, (std::vector<std::string>{"canTake", "returnTileBackMid(tile)"}));
    EXPECT_EQ(GameVars::selectedTile, nullptr);
    EXPECT_EQ(t->parent(), middle.get());
    EXPECT_TRUE(raised.empty());
}

TEST_F(TileGestures, HoldingARackTileStillTurnsItOverOnceAndOnlyThen) {
    struct Case {
        const char* what;
        double hold;
        float moveBy;
        bool fromPile;
        int rotations;
    };
    // The cases bracket both limits: 0.3 seconds is too short and 0.5 is enough, a shift of 4
    // still counts as holding still and one of 5 does not. Holding for 1.5 seconds must not turn
    // the tile again, and a pile tile does not turn at all.
    for (const auto& tc : {Case{"held still", 0.5, 0, false, 1}, Case{"held long: still once", 1.5, 0, false, 1},
                           Case{"let go early", 0.3, 0, false, 0}, Case{"moved 5 first", 0.5, 5, false, 0},
                           Case{"moved 4", 0.5, 4, false, 1}, Case{"a pile tile", 0.5, 0, true, 0}}) {
        SCOPED_TRACE(tc.what);
        SetUp();
        auto t = tc.fromPile ? onPile(40) : onRack(7, 0, 4);
        const Point at = platform::testing::Harness::centreOf(*t);
        h.press(at);
        if (tc.moveBy > 0) h.move({at.x + tc.moveBy, at.y});
        h.advance(tc.hold);
        h.release({at.x + tc.moveBy, at.y});
        // Time runs on after the release, so a turn that was still pending after letting go early
        // would show up in the count.
        h.advance(0.5);
        EXPECT_EQ(std::ranges::count(view->calls, "showRotater(tile)"), tc.rotations);
        if (!tc.fromPile) {
            EXPECT_EQ(rack->tileAt(0, 4), t) << "let go where it was picked up, it goes back to its slot";
        }
        TearDown();
    }
}

TEST_F(TileGestures, ADropThatSlidesTilesAsideLandsLaterAndTheRepairMeanwhileCountsIt) {
    UserInfo::gameIsActive = UserInfo::onTable = true;
    // Seven tiles in each of two rows, ids 0 to 6 and 20 to 26, make a hand of 14. The rack is
    // told the same ids as the server's hand, which is what findMissing measures it against.
    std::vector<int> hand;
    for (int c = 0; c < 7; ++c) {
        onRack(c, 0, c);
        onRack(20 + c, 1, c);
        hand.push_back(c);
        hand.push_back(20 + c);
    }
    rack->setServerHand(hand);
    auto t = rack->tileAt(1, 6);
    // Slot (0, 3) holds tile 3, so the dropped tile 26 cannot land until the others have moved
    // aside.
    const auto p = rack->findPosition(0, 3);
    dragTo(t, {rack->x + p.x + 18, rack->y + p.y + 22});
    EXPECT_EQ(GameVars::movingTileAfterSlide, t);
    // Asked while the slide is running, when the tile is in no slot yet. If it were not counted,
    // the repair would take it for lost and a second copy could appear.
    EXPECT_EQ(rack->findMissing(), IstakaFindMissingResults::SUCCESS) << "the tile waiting is not missing";
    h.advance(0.2);
    EXPECT_EQ(GameVars::movingTileAfterSlide, nullptr);
    EXPECT_EQ(rack->numberOfTiles(), 14);
    EXPECT_EQ(t->parent(), rack.get());
    // The row and column the tile remembers must name the slot that really holds it, since later
    // moves start from them.
    EXPECT_EQ(rack->tileAt(t->rowId, t->colId), t);
}

TEST_F(TileGestures, ADraggedTileTakenOffTheTableDoesNotLockTheNextDrag) {
    auto first = onRack(3, 0, 2);
    auto second = onRack(4, 0, 6);
    // Pressed and not released, so the table is emptied while the finger is still down.
    h.press(platform::testing::Harness::centreOf(*first));
    ASSERT_EQ(GameVars::selectedTile, first);
    GameLayers::cleanDragLayer();  // the table empties its drag layer mid-drag
    h.release({100, 100});
    EXPECT_EQ(first->parent(), nullptr) << "a tile the table took away stays away";
    h.press(platform::testing::Harness::centreOf(*second));
    EXPECT_EQ(GameVars::selectedTile, second);
    dragTo(second, target("elsewhere"));
    EXPECT_EQ(GameVars::selectedTile, nullptr);
}

TEST_F(TileGestures, ATileFromAnUnexpectedPlaceIsLoggedAndStillDragged) {
    auto stray = std::make_shared<Tile>(9);
    auto holder = std::make_shared<platform::display::Sprite>();
    // The holder is neither rack, middle nor pile, so the gesture cannot tell where the tile came
    // from and still has to pick it up.
    holder->setPosition(60, 20);
    holder->addChild(stray);
    table->addChild(holder);
    h.press(platform::testing::Harness::centreOf(*stray));
    EXPECT_EQ(GameVars::selectedTile, stray);
    EXPECT_EQ(stray->parent(), GameLayers::dragLayer.get());
    // The tile sat at 0, 0 inside a holder at 60, 20. Moving to the drag layer has to convert that
    // to 60, 20, or the tile would jump under the finger.
    EXPECT_FLOAT_EQ(stray->x, 60);
    EXPECT_FLOAT_EQ(stray->y, 20);
}

TEST_F(TileGestures, TheSwirlTurnsTheTileOverRisesSpinsTwiceSinksAndHides) {
    auto rotater = std::make_shared<TileRotater>();
    table->addChild(rotater);
    auto t = std::make_shared<Tile>(5);
    t->setPosition(100, 150);
    GameLayers::dragLayer->addChild(t);
    rotater->show(t);
    EXPECT_TRUE(t->flipped());
    EXPECT_TRUE(rotater->visible);
    EXPECT_FLOAT_EQ(rotater->alpha, 0);
    // The swirl is placed relative to the tile, 18 to the right and 10 down, which makes 160 its
    // resting height.
    EXPECT_FLOAT_EQ(rotater->x, 100 + 18);
    EXPECT_FLOAT_EQ(rotater->y, 150 + 10);
    // Each advance runs slightly past a phase of the animation, so the end values can be checked.
    // Here the swirl has become opaque and risen by 30, from 160 to 130.
    h.advance(0.31);
    EXPECT_NEAR(rotater->alpha, 1, 1e-3);
    EXPECT_NEAR(rotater->y, 160 - 30, 1e-3);
    h.advance(0.41);
    // Two turns are 2 * 2π = 4π radians; the tolerance allows for float rounding.
    EXPECT_NEAR(rotater->rotation, 4 * 3.14159265f, 1e-3) << "two full turns";
    h.advance(0.31);
    EXPECT_FALSE(rotater->visible);
    // Back at its starting height, so that showing it again does not climb a little further each
    // time.
    EXPECT_NEAR(rotater->y, 160, 1e-3);

    // Shown again, the tile turns back face up and the swirl starts over.
    rotater->show(t);
    EXPECT_FALSE(t->flipped());
    EXPECT_TRUE(rotater->visible);

    auto flying = std::make_shared<AnimTile>();
    table->addChild(flying);
    ASSERT_EQ(flying->numChildren(), 1);
    // A flying tile is there to be looked at and must not catch a touch meant for the tiles
    // beneath it.
    EXPECT_FALSE(flying->touchable);
}

}  // namespace
}  // namespace okey::test
