/*
 * Builds small trees of sprites and quads and checks what the display code reports about them:
 * screen edges, child order, bubbling notices, bounds, hit tests and the text dump. Tests that
 * need a stage create a Harness and hang their nodes under its top layer, while the pure ordering
 * and geometry tests work on a bare Sprite. Steps inside a test build on each other, so an
 * expected value often depends on the state left by the lines before it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/testing/Harness.h"
#include "support/LogCapture.h"

using namespace platform::display;
using platform::testing::Harness;

namespace {
std::shared_ptr<Quad> quad(float w, float h, std::string name = {}) {
    auto q = std::make_shared<Quad>(w, h);
    q->name = std::move(name);
    return q;
}
}  // namespace

TEST(DisplayTree, ScreenEdgesInStageUnits) {
    struct Case {
        // Going by the rows, a 480x320 area is centred on the screen and the surplus is split
        // evenly. For 1136x640 at 2 pixels per unit the screen is 568 units wide, 88 more than
        // 480, so 44 lie on each side and the edges are -44 and 524. For 960x800 the height is 400
        // units, 80 too many, which gives -40 and 360.
        int w, h;
        float ppu, left, top, right, bottom;
    } cases[] = {
        {960, 640, 2, 0, 0, 480, 320},
        {1136, 640, 2, -44, 0, 524, 320},
        {480, 320, 1, 0, 0, 480, 320},
        {960, 800, 2, 0, -40, 480, 360},
    };
    for (const auto& c : cases) {
        Harness h(c.w, c.h);
        auto& s = h.stage();
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        EXPECT_FLOAT_EQ(s.pixelsPerUnit(), c.ppu);
        EXPECT_FLOAT_EQ(s.screenLeft(), c.left);
        EXPECT_FLOAT_EQ(s.screenTop(), c.top);
        EXPECT_FLOAT_EQ(s.screenRight(), c.right);
        EXPECT_FLOAT_EQ(s.screenBottom(), c.bottom);
        EXPECT_FLOAT_EQ(s.visibleRect().width, c.right - c.left);
        // A touch at the screen's top-left pixel lands on the visible left edge.
        const Point p = s.pixelsToStage({0, 0});
        EXPECT_FLOAT_EQ(p.x, c.left);
        EXPECT_FLOAT_EQ(p.y, c.top);
    }
}

TEST(DisplayTree, ChildOrderAndIndexOperations) {
    Sprite s;
    auto a = quad(1, 1, "a"), b = quad(1, 1, "b"), c = quad(1, 1, "c");
    s.addChild(a);
    s.addChild(b);
    s.addChild(c);
    s.addChild(a);  // re-adding moves it to the top
    // Reads the children from index 0 upward, so the last letter is the topmost child.
    auto names = [&] {
        std::string r;
        for (const auto& n : s.children()) r += n->name;
        return r;
    };
    EXPECT_EQ(names(), "bca");
    s.addChildAt(a, 0);
    EXPECT_EQ(names(), "abc");
    s.swapChildren(*a, *c);
    EXPECT_EQ(names(), "cba");
    // The index counts after the child has been taken out: "cba" without c is "ba", and c put back
    // at 2 gives "bac".
    s.setChildIndex(*c, 2);
    EXPECT_EQ(names(), "bac");
    s.sortChildren([](const Node& l, const Node& r) { return l.name < r.name; });
    EXPECT_EQ(names(), "abc");
    EXPECT_EQ(s.childIndex(*b), 1);
    // A negative index counts from the end, so -1 is the last child. An index past the end gives
    // null, as checked further down with 5.
    EXPECT_EQ(s.childAt(-1), c.get());
    // With only a start index, everything from there to the end goes, here b and c.
    s.removeChildren(1);
    EXPECT_EQ(names(), "a");
    EXPECT_EQ(b->parent(), nullptr);
    EXPECT_EQ(s.childAt(5), nullptr);
    EXPECT_EQ(s.removeChildAt(7), nullptr);  // out of range is a no-op

    // A cycle is refused rather than looping forever.
    auto outer = std::make_shared<Sprite>();
    auto inner = std::make_shared<Sprite>();
    outer->addChild(inner);
    {
        // Holds the log lines that the two refused adds may write, and only for this block.
        okey::testsupport::LogCapture quiet;
        inner->addChild(outer);
        outer->addChild(outer);
    }
    // Both refusals leave the tree as it was: outer has no parent and inner is still its one
    // child.
    EXPECT_EQ(outer->parent(), nullptr);
    EXPECT_EQ(outer->numChildren(), 1);
}

TEST(DisplayTree, AddedAndRemovedBubbleAndStageNoticesReachTheSubtree) {
    Harness h;
    auto layer = std::make_shared<Sprite>();
    auto group = std::make_shared<Sprite>();
    auto leaf = quad(1, 1);
    group->addChild(leaf);
    h.stage().top().addChild(layer);
    std::vector<std::string> log;
    // The listener sits on layer while the target is group, so this entry can only come from an
    // event that bubbled up.
    layer->on("added", [&](platform::core::DispatchEvent& e) {
        log.push_back(std::string("layer heard added of ") + (e.target() == group.get() ? "group" : "other"));
    });
    leaf->on("addedToStage", [&](auto&) { log.push_back("leaf on stage"); });
    leaf->on("removedFromStage", [&](auto&) { log.push_back("leaf off stage"); });
    layer->on("removed", [&](auto&) { log.push_back("layer heard removed"); });

    layer->addChild(group);
    // The bubbling notice comes before the stage notice. The leaf hears the latter although it was
    // added to group earlier, because group brings its whole subtree onto the stage.
    EXPECT_EQ(log, (std::vector<std::string>{"layer heard added of group", "leaf on stage"}));
    EXPECT_NE(leaf->stage(), nullptr);
    log.clear();
    group->removeFromParent();
    EXPECT_EQ(log, (std::vector<std::string>{"layer heard removed", "leaf off stage"}));
    EXPECT_EQ(leaf->stage(), nullptr);
    EXPECT_FALSE(layer->contains(leaf.get()));
}

TEST(DisplayTree, BoundsAndCoordinateConversion) {
    Sprite root;
    auto parent = std::make_shared<Sprite>();
    parent->setPosition(100, 50);
    parent->setScale(2);
    root.addChild(parent);
    auto child = quad(10, 20);
    child->setPosition(5, 5);
    parent->addChild(child);

    EXPECT_EQ(child->bounds(), (Rect{5, 5, 10, 20}));
    // Null asks for bounds in the coordinates of the tree's root. The parent's offset and scale
    // apply: x is 100 + 2*5 = 110, y is 50 + 2*5 = 60, and the 10x20 size doubles to 20x40.
    EXPECT_EQ(child->bounds(nullptr), (Rect{110, 60, 20, 40}));
    EXPECT_EQ(parent->bounds(), (Rect{110, 60, 20, 40}));
    EXPECT_FLOAT_EQ(parent->width(), 20);
    const Point g = child->localToGlobal({10, 20});
    // The child's far corner goes through both transforms: 100 + 2*(5+10) = 130 and 50 + 2*(5+20)
    // = 100.
    EXPECT_EQ(g, (Point{130, 100}));
    const Point back = child->globalToLocal(g);
    EXPECT_NEAR(back.x, 10, 1e-4);
    EXPECT_NEAR(back.y, 20, 1e-4);

    // Rotation about a centred pivot keeps the centre in place.
    auto spin = quad(10, 10);
    spin->pivotX = spin->pivotY = 5;
    spin->setPosition(50, 50);
    spin->rotation = std::numbers::pi_v<float> / 2;
    root.addChild(spin);
    const Rect r = spin->bounds();
    // A square turned by a quarter covers the same box, from 50 - 5 = 45 and 10 wide. The
    // tolerance absorbs float error in the rotation.
    EXPECT_NEAR(r.x, 45, 1e-4);
    EXPECT_NEAR(r.width, 10, 1e-4);

    // Setting a size rescales.
    child->setWidth(30);
    EXPECT_FLOAT_EQ(child->scaleX, 3);
    EXPECT_FLOAT_EQ(child->width(), 30);
}

TEST(DisplayTree, HitTestIgnoresAlphaButHonoursVisibleAndTouchable) {
    Harness h;
    auto& top = h.stage().top();
    auto back = quad(480, 320, "back");
    auto front = quad(100, 100, "front");
    top.addChild(back);
    top.addChild(front);
    const Point p{50, 50};

    front->alpha = 0;
    EXPECT_EQ(h.hitAt(p), front.get()) << "alpha 0 still takes touches";
    front->alpha = 1;
    front->visible = false;
    EXPECT_EQ(h.hitAt(p), back.get());
    front->visible = true;
    front->touchable = false;
    EXPECT_EQ(h.hitAt(p), back.get());
    front->touchable = true;

    // An untouchable container hides its whole subtree.
    auto layer = std::make_shared<Sprite>();
    auto inside = quad(100, 100, "inside");
    layer->addChild(inside);
    top.addChild(layer);
    EXPECT_EQ(h.hitAt(p), inside.get());
    layer->touchable = false;
    // The touch falls through to the next node below instead of stopping at the untouchable layer.
    EXPECT_EQ(h.hitAt(p), front.get());

    // Outside every node but on the screen: the stage.
    top.removeChildren();
    EXPECT_EQ(h.hitAt(p), &h.stage());

    // Clipped parts of a container do not take touches.
    auto list = std::make_shared<Sprite>();
    list->clipRect = Rect{0, 0, 50, 50};
    auto row = quad(200, 20, "row");
    row->y = 10;
    list->addChild(row);
    top.addChild(list);
    EXPECT_EQ(h.hitAt({20, 15}), row.get());
    // x = 120 lies within the 200 wide row but beyond the clip's right edge at 50, so neither row
    // nor list takes it.
    EXPECT_EQ(h.hitAt({120, 15}), &h.stage());
}

TEST(DisplayTree, DumpAndQueries) {
    Harness h;
    auto panel = std::make_shared<Sprite>();
    panel->name = "panel";
    auto q = quad(10, 10, "dot");
    panel->addChild(q);
    h.stage().top().addChild(panel);
    EXPECT_EQ(h.find("dot"), q.get());
    EXPECT_TRUE(Harness::shown(q.get()));
    panel->alpha = 0;
    // An ancestor with alpha 0 makes the dot count as not shown, although its own alpha is
    // untouched. Hit testing differs, as alpha has no effect there.
    EXPECT_FALSE(Harness::shown(q.get()));
    panel->alpha = 1;
    panel->visible = false;
    // Children are indented by two spaces under their parent. The panel's 10x10 comes from its
    // only child, and "hidden" reflects the visible flag.
    EXPECT_NE(h.dumpTree(panel.get()).find("Sprite \"panel\" (0, 0) 10x10 hidden\n  Quad \"dot\""), std::string::npos)
        << h.dumpTree(panel.get());
}
