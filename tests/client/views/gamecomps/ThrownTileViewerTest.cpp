// The thrown-tiles viewer: the hand's throws in order, page by page as the row scrolls, the
// list it takes each time it is shown, its close button, and the throws it lists after a
// reconnect.
#include <algorithm>
#include <map>
#include <numeric>
#include <vector>

#include "GameCompsFixture.h"
#include "platform/testing/UiTestHelpers.h"
#include "platform/ui/Button.h"
#include "views/game/ThrownTileRenderer.h"
#include "utils/ScreenUtils.h"
#include "views/game/ThrownTileViewer.h"

namespace okey::testing {
namespace {

// A plain sprite stands in for the table view. The viewer is made in SetUp but not added, since it
// takes its list anew at each showing.
class ThrownTileViewerTest : public GameCompsFixture {
protected:
    void SetUp() override {
        GameCompsFixture::SetUp();
        table = std::make_shared<platform::display::Sprite>();
        h.stage().addChild(table);
        viewer = std::make_shared<ThrownTileViewer>();
    }

    // What the table view does on its thrown-tiles button.
    void showViewer() {
        // The list is handed over before the viewer goes on the display, and the single frame
        // after that lets the row build its cells before a test reads them.
        viewer->setTiles(thrown);
        table->addChild(viewer);
        h.advanceFrames(1);
    }

    // Index -> tile id of the cells in view, -1 for a cell without a tile.
    std::map<int, int> cellsInView() {
        // Keyed by index, so the order in which the list hands out its renderers does not matter.
        std::map<int, int> cells;
        auto* list = viewer->list();
        const auto view = list->bounds(nullptr);
        for (auto* r : list->activeRenderers()) {
            if (!r->visible) continue;
            const auto b = r->bounds(nullptr);
            // A cell counts as in view when its centre lies within the list, so one scrolled more
            // than half out is left out.
            if (b.x + b.width / 2 < view.x || b.x + b.width / 2 > view.x + view.width) continue;
            auto* tr = dynamic_cast<ThrownTileRenderer*>(r);
            // Tests the tile pointer and not the id, because 0 is a real tile.
            cells[r->index()] = tr && tr->tile() ? tr->tile()->id() : -1;
        }
        return cells;
    }

    std::shared_ptr<platform::display::Sprite> table;
    std::shared_ptr<ThrownTileViewer> viewer;
    // Shared with the viewer: tests go on changing this same vector after a showing, as the game
    // does during a hand.
    std::shared_ptr<std::vector<int>> thrown = std::make_shared<std::vector<int>>();
};

TEST_F(ThrownTileViewerTest, TheRowShowsTheThrowsInOrderPageByPage) {
    for (int i = 0; i < 25; ++i) thrown->push_back((i * 37) % 106);  // 0 first, fake okeys among them
    showViewer();
    EXPECT_TRUE(platform::testing::Harness::shown(viewer->list()));
    // Over the middle of the table, above the player's own frame (design y 310), and the close
    // button clear of the last tile in view.
    const auto b = viewer->childByName("thrownTilesBg")->bounds(nullptr);
    EXPECT_NEAR(b.x + b.width / 2, 240, 8);
    EXPECT_NEAR(b.y + b.height / 2, du(ThrownTileViewer::MIDDLE_CENTRE_Y), 2);
    EXPECT_LT(b.y + b.height, du(310));
    const auto close = viewer->childByName("thrownTilesClose")->bounds(nullptr);
    const auto list = viewer->list()->bounds(nullptr);
    EXPECT_TRUE(close.x >= list.x + list.width || close.y + close.height <= list.y)
        << "the close button covers the row's end";

    auto page = [&](int first) {
        std::map<int, int> want;
        for (int i = first; i < std::min(first + ThrownTileViewer::ROW, 25); ++i) want[i] = (*thrown)[std::size_t(i)];
        return want;
    };
    EXPECT_EQ(cellsInView(), page(0)) << "tile 0 is drawn in its place";
    for (auto* r : viewer->list()->activeRenderers()) {
        auto* tile = dynamic_cast<ThrownTileRenderer*>(r)->tile();
        ASSERT_TRUE(tile);
        EXPECT_FALSE(tile->touchable);
        EXPECT_FLOAT_EQ(tile->scaleX, 0.5f);
    }

    const float pageWidth = viewer->list()->width() + viewer->list()->listLayout().gap;
    platform::testing::scrollList(h, *viewer->list(), pageWidth, 0);
    h.advance(1);
    EXPECT_EQ(cellsInView(), page(10));
    platform::testing::scrollList(h, *viewer->list(), pageWidth * 2, 0);
    h.advance(1);
    EXPECT_EQ(cellsInView(), page(15)) << "the row stops at its last tile";
    EXPECT_EQ(viewer->list()->selectedIndex(), -1) << "nothing is ever selected";
}

TEST_F(ThrownTileViewerTest, EachShowingTakesTheHandsListAndTheCloseButtonTakesItOff) {
    showViewer();
    EXPECT_TRUE(cellsInView().empty()) << "before the hand's first throw";
    thrown->push_back(12);
    EXPECT_TRUE(cellsInView().empty()) << "throws while shown come with the next showing";
    showViewer();  // a second tap while shown leaves it shown, with the list read again
    EXPECT_EQ(cellsInView(), (std::map<int, int>{{0, 12}}));

    ASSERT_TRUE(h.tap(*viewer->closeButton()));
    EXPECT_EQ(viewer->parent(), nullptr);
    EXPECT_EQ(viewer->list()->itemCount(), 0u) << "off the display it drops the list";

    thrown->push_back(200);  // out of range: an empty cell, nothing indexed
    thrown->push_back(-4);
    thrown->push_back(104);
    showViewer();
    // Bad ids keep their places as empty cells, so the index still tells the order of the throw:
    // 104 stays at 3.
    EXPECT_EQ(cellsInView(), (std::map<int, int>{{0, 12}, {1, -1}, {2, -1}, {3, 104}}));
    viewer->removeFromParent();

    thrown->clear();  // the next hand
    showViewer();
    EXPECT_TRUE(cellsInView().empty()) << "the tiles of the previous hand are gone";
}

TEST_F(ThrownTileViewerTest, AfterAReconnectTheRestoredPilesAreListed) {
    struct Case {
        const char* name;
        std::vector<int> before;
        std::vector<std::vector<int>> ground;
        std::vector<int> after;
    };
    // Piles are read round by round, the oldest tile of each first. In the first case that gives
    // 5, 60, 0, then 9, 105, then 33. Tiles already listed keep their places, even 77, which is in
    // no pile any more, and new ones go to the end. Ids outside 0 to 105 are dropped, and the 8 in
    // a fifth pile is not taken.
    const Case cases[] = {
        {"into a hand the client did not know", {}, {{5, 9}, {60}, {}, {0, 105, 33}}, {5, 60, 0, 9, 105, 33}},
        {"after a short drop", {5, 60, 0, 77}, {{5, 9}, {60, 14}, {}, {0}}, {5, 60, 0, 77, 9, 14}},
        {"nothing new", {1, 2}, {{1}, {2}, {}, {}}, {1, 2}},
        {"ids that cannot be tiles", {}, {{-1, 106, 7}, {}, {}, {}, {8}}, {7}},
        {"no piles", {3}, {}, {3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A copy, because mergeRestored changes the list it is given and the cases are const.
        auto list = c.before;
        ThrownTileViewer::mergeRestored(list, c.ground);
        EXPECT_EQ(list, c.after);
    }

    *thrown = {5, 60, 0, 77};
    // Merges straight into the shared list, so the next showing has the two regained throws, 9 and
    // 14, after the four known ones.
    ThrownTileViewer::mergeRestored(*thrown, {{5, 9}, {60, 14}, {}, {0}});
    showViewer();
    EXPECT_EQ(cellsInView(), (std::map<int, int>{{0, 5}, {1, 60}, {2, 0}, {3, 77}, {4, 9}, {5, 14}}));
}

TEST_F(ThrownTileViewerTest, PictureOfTheViewerOverTheTable) {
    drawOnTable();
    *thrown = {0, 14, 27, 40, 53, 104, 66, 79, 92, 12, 25};
    showViewer();
    h.advance(0.5);
    savePicture("table_thrown_tiles.png");
}

}  // namespace
}  // namespace okey::testing
