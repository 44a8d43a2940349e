/*
 * Exercises a list that shows its items through reusable rows: taps, selection by code, scrolling,
 * shared data and layouts. The test row prints its number and records it in a set kept outside the
 * row, so a test can tell which items were ever shown. The tap fixture notes the selected index at
 * each selection signal, which makes both the order and the number of notices checkable. An item
 * without a row at the moment has no renderer, so positions can be asked only for items that are
 * in view.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/display/TextField.h"
#include "platform/testing/Harness.h"
#include "platform/testing/UiTestHelpers.h"
#include "platform/ui/List.h"
#include "platform/ui/Theme.h"

namespace core = platform::core;
namespace display = platform::display;
namespace ui = platform::ui;
namespace kt = platform::testing;

namespace {

// A row that shows its number, and remembers every item it was given.
class NumberRow : public ui::ItemRenderer<int> {
public:
    NumberRow() {
        label = std::make_shared<display::TextField>(100.f, 30.f);
        addChild(label);
    }
    std::shared_ptr<display::TextField> label;
    // Borrowed from the test and optional; with null, nothing is recorded.
    std::set<int>* seen = nullptr;

protected:
    void commitData() override {
        // A row without an item has null data, and its label is emptied so that no old number
        // stays behind.
        label->setText(data() ? std::to_string(*data()) : std::string{});
        if (data() && seen) seen->insert(*data());
    }
    // Every row is 100 by 30, and the numbers in these tests rest on that: a list 150 high shows
    // 150 / 30 = 5 rows.
    void layout() override { setActualSize(100, 30); }
};

class ListTap : public ::testing::Test {
protected:
    void SetUp() override {
        ui::Theme::uninstallAll();
        list = std::make_shared<ui::List<int>>();
        list->setRendererFactory([this] {
            auto r = std::make_shared<NumberRow>();
            r->seen = &seen;
            return r;
        });
        list->setSize(100, 150);  // five rows show
        list->setPosition(50, 40);
        h.stage().addChild(list);
        setItems(10);
        // Connected after the first data is set, so the log starts empty for each test.
        conn = list->selectionChanged.connect([this] { notices.push_back(list->selectedIndex()); });
    }
    // Items start at 1000, so a value cannot be mistaken for its index: index 2 holds 1002.
    void setItems(int n) {
        std::vector<int> v;
        for (int i = 0; i < n; ++i) v.push_back(1000 + i);
        list->setData(ui::ListCollection<int>(std::move(v)));
    }
    display::Point rowCentre(int index) {
        auto* r = list->rendererAt(index);
        // ASSERT cannot be used in a function that returns a value. The check fails the test, and
        // the default point below avoids using the null row.
        EXPECT_NE(r, nullptr);
        return r ? kt::Harness::centreOf(*r) : display::Point{};
    }
    // Presses and releases at one point with no move between, so the touch cannot turn into a
    // scroll.
    void tapRow(int index) {
        const auto p = rowCentre(index);
        h.press(p);
        h.release(p);
    }

    kt::Harness h;
    std::shared_ptr<ui::List<int>> list;
    std::set<int> seen;
    std::vector<int> notices;
    core::Connection conn;
};

TEST_F(ListTap, ATouchThatBeginsAndEndsOnAnItemSelectsIt) {
    tapRow(2);
    EXPECT_EQ(list->selectedIndex(), 2);
    EXPECT_EQ(*list->selectedItem(), 1002);
    EXPECT_EQ(notices, (std::vector<int>{2}));
    EXPECT_TRUE(list->rendererAt(2)->isSelected());
    EXPECT_FALSE(list->rendererAt(1)->isSelected());
}

TEST_F(ListTap, ATouchThatEndsElsewhereDoesNothing) {
    // With scrolling off, a drag cannot be taken for a scroll, so the place of the release is the
    // only thing left to prevent a selection.
    list->setScrollPolicy(ui::ScrollPolicy::Off, ui::ScrollPolicy::Off);
    const auto p = rowCentre(1);
    h.press(p);
    h.move({p.x + 200, p.y});
    h.release({p.x + 200, p.y});  // off the list
    h.press(p);
    h.release(rowCentre(3));  // over another item
    EXPECT_EQ(list->selectedIndex(), -1);
    EXPECT_TRUE(notices.empty());
}

TEST_F(ListTap, ATouchThatScrollsTheListSelectsNothing) {
    const auto p = rowCentre(1);
    h.press(p);
    // 20 units is less than one row, yet enough to count as scrolling. Coming back does not turn
    // the touch into a tap again.
    h.move({p.x, p.y - 20});
    h.move(p);  // back over the row it began on, after scrolling
    h.release(p);
    EXPECT_EQ(list->selectedIndex(), -1);
}

TEST_F(ListTap, TappingTheSelectedItemAgainRaisesNoNotice) {
    tapRow(4);
    tapRow(4);
    EXPECT_EQ(notices, (std::vector<int>{4}));
}

TEST_F(ListTap, ClearingTheSelectionInsideTheNoticeIsSafe) {
    // Runs after the fixture's recorder, which therefore notes 3 before it is cleared. Clearing
    // raises a notice of its own that reaches this lambda again with -1, and the check lets that
    // one pass.
    auto clearer = list->selectionChanged.connect([this] {
        if (list->selectedIndex() >= 0) list->setSelectedIndex(-1);
    });
    tapRow(3);
    EXPECT_EQ(notices, (std::vector<int>{3, -1}));
    EXPECT_EQ(list->selectedIndex(), -1);
    EXPECT_FALSE(list->rendererAt(3)->isSelected());
    tapRow(3);  // the same item can be tapped again
    EXPECT_EQ(notices, (std::vector<int>{3, -1, 3, -1}));
}

TEST_F(ListTap, NewDataClearsTheSelection) {
    tapRow(1);
    // The new data holds the same ten values, and the selection still goes: it is not carried over
    // by comparing items.
    setItems(10);
    EXPECT_EQ(list->selectedIndex(), -1);
    EXPECT_EQ(notices, (std::vector<int>{1, -1}));
    EXPECT_FALSE(list->rendererAt(1)->isSelected());
    list->clearData();
    EXPECT_EQ(list->itemCount(), 0u);
    EXPECT_TRUE(list->activeRenderers().empty());
}

TEST_F(ListTap, SelectionByCodeIgnoresIndicesOutsideTheData) {
    // 9 is the last of the ten items. 10 and -2 are ignored rather than clamped, while -1 is the
    // value that clears, so only two notices arrive.
    list->setSelectedIndex(9);
    list->setSelectedIndex(10);
    list->setSelectedIndex(-2);
    EXPECT_EQ(list->selectedIndex(), 9);
    list->setSelectedIndex(-1);
    EXPECT_EQ(notices, (std::vector<int>{9, -1}));
}

TEST_F(ListTap, ANonSelectableListNeverSelects) {
    list->setSelectable(false);
    tapRow(2);
    // Selection by code is refused as well, not only the tap.
    list->setSelectedIndex(2);
    EXPECT_EQ(list->selectedIndex(), -1);
    EXPECT_TRUE(notices.empty());
}

TEST_F(ListTap, ADisabledRowIgnoresTaps) {
    list->rendererAt(2)->setEnabled(false);
    tapRow(2);
    EXPECT_EQ(list->selectedIndex(), -1);
}

TEST_F(ListTap, AListThatTakesNoTouchesSelectsNothing) {
    list->touchable = false;
    const auto p = rowCentre(2);
    h.press(p);
    h.release(p);
    EXPECT_EQ(list->selectedIndex(), -1);
}

TEST(ListRecycling, ScrollingToTheEndReachesEveryItemWithoutStaleRows) {
    kt::Harness h;
    auto list = std::make_shared<ui::List<int>>();
    std::set<int> seen;
    // Counts the rows ever built, to prove that scrolling reuses them.
    int made = 0;
    list->setRendererFactory([&] {
        ++made;
        auto r = std::make_shared<NumberRow>();
        r->seen = &seen;
        return r;
    });
    list->setSize(100, 150);
    h.stage().addChild(list);
    std::vector<int> items;
    for (int i = 0; i < 100; ++i) items.push_back(5000 + i);
    // The list reads this vector in place instead of holding its own items, which is what lets the
    // check below compare addresses.
    list->setData(ui::ListCollection<int>::over(items));

    auto checkRows = [&] {
        for (auto* base : list->activeRenderers()) {
            // The factory above makes nothing but NumberRow, so the cast holds.
            auto* r = static_cast<NumberRow*>(base);
            ASSERT_NE(r->data(), nullptr);
            EXPECT_EQ(r->data(), &items[std::size_t(r->index())]) << "a row points at another item";
            EXPECT_EQ(r->label->text(), std::to_string(items[std::size_t(r->index())]));
            // A row moves up by the scroll position: row 5 at position 23 belongs at 150 - 23 =
            // 127.
            EXPECT_FLOAT_EQ(r->y, 30.f * float(r->index()) - list->verticalScrollPosition());
        }
    };
    checkRows();
    while (list->verticalScrollPosition() < list->maxVerticalScrollPosition()) {
        const float before = list->verticalScrollPosition();
        kt::scrollList(h, *list, 0, 23);  // not a whole row, so rows straddle the edge
        // Each pass must move the list. Stopping here also keeps a list that is stuck from looping
        // forever.
        ASSERT_GT(list->verticalScrollPosition(), before);
        checkRows();
    }
    // A hundred rows of 30 make 3000, less the 150 in view: 2850.
    EXPECT_FLOAT_EQ(list->maxVerticalScrollPosition(), 100 * 30 - 150);
    EXPECT_EQ(seen.size(), 100u);
    EXPECT_LE(made, 7);  // five rows show, one more while a row straddles each edge
    EXPECT_NE(list->rendererAt(99), nullptr);
    // Rows back in the pool hold no item.
    EXPECT_EQ(list->rendererAt(0), nullptr);
}

TEST(ListRecycling, AGrowingSharedVectorIsReadAgain) {
    kt::Harness h;
    auto list = std::make_shared<ui::List<int>>();
    list->setRendererFactory([] { return std::make_shared<NumberRow>(); });
    list->setSize(100, 150);
    h.stage().addChild(list);
    std::vector<int> thrown{1, 2};
    // With no spare capacity the push_back below has to reallocate, so a pointer kept to an old
    // item would dangle.
    thrown.shrink_to_fit();
    list->setData(ui::ListCollection<int>::over(thrown));
    thrown.push_back(3);        // moves the items elsewhere
    list->setSelectedIndex(1);  // redraws before any refresh
    EXPECT_EQ(static_cast<NumberRow*>(list->rendererAt(1))->label->text(), "2");
    list->refresh();
    // The third item gets its row only once the refresh has read the vector's new length.
    EXPECT_EQ(static_cast<NumberRow*>(list->rendererAt(2))->label->text(), "3");
    EXPECT_EQ(list->selectedIndex(), 1);  // a refresh keeps a selection that still exists
}

TEST(ListLayouts, PlaceItemsInRowsColumnsAndTiles) {
    using Kind = ui::ListLayout::Kind;
    struct Where {
        Kind kind;
        int index;
        float x, y;
    };
    // Rows of 100 by 30 with a gap of 4 give steps of 104 across and 34 down. Vertical index 3 is
    // at 3 * 34 = 102. Tiled index 7, with three to a column, is in column 7 / 3 = 2 and row 7 % 3
    // = 1, so at 208, 34.
    const Where cases[] = {
        {Kind::Vertical, 0, 0, 0},        {Kind::Vertical, 3, 0, 102},      // 30 high, gap 4
        {Kind::Horizontal, 1, 104, 0},    {Kind::Horizontal, 2, 208, 0},    // 100 wide, gap 4
        {Kind::TiledColumns, 2, 0, 68},   {Kind::TiledColumns, 3, 104, 0},  // columns of three
        {Kind::TiledColumns, 7, 208, 34},
    };
    for (const auto& c : cases) {
        kt::Harness h;
        auto list = std::make_shared<ui::List<int>>();
        list->setRendererFactory([] { return std::make_shared<NumberRow>(); });
        ui::ListLayout layout;
        layout.kind = c.kind;
        layout.rowsPerColumn = 3;
        layout.gap = 4;
        list->setLayout(layout);
        // Large enough that each index in the table is in view; otherwise it would have no
        // renderer to measure.
        list->setSize(250, 150);
        h.stage().addChild(list);
        // Eight equal items: the place must follow from the index alone.
        list->setData(ui::ListCollection<int>(std::vector<int>(8, 7)));
        auto* r = list->rendererAt(c.index);
        ASSERT_NE(r, nullptr) << int(c.kind) << " " << c.index;
        EXPECT_EQ(r->x, c.x) << int(c.kind) << " " << c.index;
        EXPECT_EQ(r->y, c.y) << int(c.kind) << " " << c.index;
    }
}

TEST(ListLayouts, TiledColumnsScrollSidewaysOnly) {
    kt::Harness h;
    auto list = std::make_shared<ui::List<int>>();
    list->setRendererFactory([] { return std::make_shared<NumberRow>(); });
    ui::ListLayout tiles;
    tiles.kind = ui::ListLayout::Kind::TiledColumns;
    tiles.rowsPerColumn = 3;
    tiles.gap = 4;
    list->setLayout(tiles);
    list->setScrollPolicy(ui::ScrollPolicy::Auto, ui::ScrollPolicy::Off);
    // Three rows with two gaps are 3 * 30 + 2 * 4 = 98 high and fit in 100, so there is nothing to
    // scroll vertically.
    list->setSize(250, 100);
    h.stage().addChild(list);
    list->setData(ui::ListCollection<int>(std::vector<int>(8, 7)));
    // Eight items at three to a column fill three columns, 308 wide in all, which leaves 58 to
    // scroll.
    EXPECT_FLOAT_EQ(list->maxHorizontalScrollPosition(), 3 * 100 + 2 * 4 - 250);
    EXPECT_EQ(list->maxVerticalScrollPosition(), 0);
    list->setHorizontalScrollPosition(1000);  // clamped
    EXPECT_FLOAT_EQ(list->horizontalScrollPosition(), list->maxHorizontalScrollPosition());
    list->setHorizontalScrollPosition(20);  // a position kept across new data
    // A ninth item only completes the third column, so the scroll range stays at 58 and 20 is
    // still valid.
    list->setData(ui::ListCollection<int>(std::vector<int>(9, 7)));
    list->setHorizontalScrollPosition(20);
    EXPECT_EQ(list->rendererAt(0)->x, -20);
    kt::scrollList(h, *list, 0, 30);  // no vertical scrolling
    EXPECT_EQ(list->verticalScrollPosition(), 0);
    kt::scrollList(h, *list, 15, 0);
    // 20 from before plus 15; the vertical attempt has not moved it sideways.
    EXPECT_FLOAT_EQ(list->horizontalScrollPosition(), 35);
}

}  // namespace
