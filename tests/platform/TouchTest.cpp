/*
 * Sends gestures through the real stage and checks which node hears them, with what phase and
 * movement. Handlers copy what they see into locals, and the checks run after the gesture. Harness
 * methods such as press and move take stage units, while runtime().touch takes screen pixels, so
 * the same spot has different numbers in the two.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/testing/Harness.h"

using namespace platform::display;
using platform::testing::Harness;

namespace {
// Values copied during each event, so that later phases cannot change what is compared.
struct Recorded {
    TouchPhase phase;
    Point movement;
    bool onButton;
};
}  // namespace

TEST(Touch, TargetFixedAtBeganGetsEndedOffTargetAndBubbles) {
    Harness h;
    auto panel = std::make_shared<Sprite>();
    auto darkener = std::make_shared<Quad>(480, 320);
    darkener->alpha = 0.5f;
    auto button = std::make_shared<Quad>(50, 50);
    button->setPosition(100, 100);
    panel->addChild(darkener);
    // Added after the darkener and so drawn above it; otherwise the darkener would take the press.
    panel->addChild(button);
    h.stage().top().addChild(panel);

    std::vector<Recorded> seen;
    int panelHeard = 0;
    button->on("touch", [&](platform::core::DispatchEvent& e) {
        auto& te = static_cast<TouchEvent&>(e);
        const Touch& t = te.touch();
        // The phase alone does not say where the finger is, so a handler that wants a tap must
        // compare the position with the bounds itself.
        const bool over = button->bounds(nullptr).contains(t.global);
        seen.push_back({t.phase, t.movement(), over});
    });
    panel->on("touch", [&](auto&) { ++panelHeard; });

    h.press({110, 110});
    h.move({130, 115});
    h.move({300, 200});  // far away, over the darkener
    h.release({400, 300});
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[0].phase, TouchPhase::Began);
    EXPECT_EQ(seen[1].phase, TouchPhase::Moved);
    EXPECT_EQ(seen[1].movement, (Point{20, 5}));
    // Movement is measured from the previous position, not from the press: 300 - 130 = 170 and 200
    // - 115 = 85.
    EXPECT_EQ(seen[2].movement, (Point{170, 85}));
    EXPECT_EQ(seen[3].phase, TouchPhase::Ended);
    EXPECT_FALSE(seen[3].onButton) << "a tap needs the end over the button; the target still hears it";
    // The panel hears all four events by bubbling, even those that happen away from the button.
    EXPECT_EQ(panelHeard, 4);
}

TEST(Touch, OneTouchAtATimeAndStopPropagation) {
    Harness h;
    auto outer = std::make_shared<Sprite>();
    auto inner = std::make_shared<Quad>(100, 100);
    outer->addChild(inner);
    h.stage().top().addChild(outer);
    int innerBegan = 0, outerHeard = 0;
    inner->on("touch", [&](platform::core::DispatchEvent& e) {
        auto& te = static_cast<TouchEvent&>(e);
        // getTouch returns null when the phase differs, so only a Began is counted here.
        if (te.getTouch(inner.get(), TouchPhase::Began)) ++innerBegan;
        e.stopPropagation();
    });
    outer->on("touch", [&](auto&) { ++outerHeard; });
    h.press({10, 10});
    h.press({20, 20});  // a second touch while one is down starts nothing
    h.release({20, 20});
    EXPECT_EQ(innerBegan, 1);
    // Zero because the inner handler stops each event before it reaches the parent.
    EXPECT_EQ(outerHeard, 0);
}

TEST(Touch, GetTouchMatchesTargetsBeneathAndMovementInASpace) {
    Harness h;
    auto tile = std::make_shared<Sprite>();
    tile->setScale(2);
    auto face = std::make_shared<Quad>(20, 20);
    tile->addChild(face);
    h.stage().top().addChild(tile);
    // An optional tells a move that was never heard from one of zero length.
    std::optional<Point> moveInTile;
    bool matchedParent = false;
    tile->on("touch", [&](platform::core::DispatchEvent& e) {
        auto& te = static_cast<TouchEvent&>(e);
        // The touch lands on face, yet asking for tile matches, because a node also matches
        // touches on its descendants.
        if (te.getTouch(tile.get(), TouchPhase::Began)) matchedParent = true;
        if (auto* t = te.getTouch(tile.get(), TouchPhase::Moved)) moveInTile = t->movement(tile.get());
    });
    h.press({10, 10});
    h.move({20, 30});
    EXPECT_TRUE(matchedParent);
    ASSERT_TRUE(moveInTile);
    // The stage movement is (10, 20); at scale 2 that is (5, 10) in the tile's own units.
    EXPECT_EQ(*moveInTile, (Point{5, 10}));
}

TEST(Touch, PixelsMapIntoTheStageOnAWideScreen) {
    // At 2 pixels per unit the screen is 568 by 320 units. The stage is 480 wide, which leaves a
    // band of 44 on each side.
    Harness h(1136, 640);
    auto q = std::make_shared<Quad>(10, 10);
    q->setPosition(-44, 0);  // at the visible left edge, in the band
    h.stage().top().addChild(q);
    Node* hit = nullptr;
    q->on("touch", [&](auto& e) { hit = static_cast<Node*>(e.currentTarget()); });
    // Pixel 2 is 1 unit from the screen's left edge, so x = 1 - 44 = -43, inside the quad's range
    // of -44 to -34.
    h.runtime().touch(TouchPhase::Began, {2, 2});
    EXPECT_EQ(hit, q.get());
}

TEST(Touch, HarnessGesturesGoThroughTheRealHitTest) {
    Harness h;
    auto button = std::make_shared<Quad>(40, 40);
    button->setPosition(200, 100);
    auto cover = std::make_shared<Quad>(480, 320);
    h.stage().top().addChild(button);
    std::vector<TouchPhase> phases;
    button->on("touch", [&](auto& e) { phases.push_back(static_cast<TouchEvent&>(e).touch().phase); });
    EXPECT_TRUE(h.tap(*button));
    EXPECT_EQ(phases, (std::vector<TouchPhase>{TouchPhase::Began, TouchPhase::Ended}));
    EXPECT_TRUE(h.drag(*button, {0, 0}, 3));
    // Three steps plus the begin and the end make five more events.
    EXPECT_EQ(phases.size(), 2u + 5u);
    // Added last, so it lies over the button and wins the hit test.
    h.stage().top().addChild(cover);
    EXPECT_FALSE(h.tap(*button)) << "covered: the tap would reach another node";
}

TEST(Touch, HoverLeavingANodeTellsItAndTheScaleFactorRule) {
    Harness h;
    auto a = std::make_shared<Quad>(50, 50);
    auto b = std::make_shared<Quad>(50, 50);
    b->x = 100;
    h.stage().top().addChild(a);
    h.stage().top().addChild(b);
    std::vector<bool> aHovered;
    a->on("touch", [&](auto& e) {
        aHovered.push_back(static_cast<TouchEvent&>(e).getTouch(a.get(), TouchPhase::Hover) != nullptr);
    });
    h.runtime().touch(TouchPhase::Hover, {20, 20});
    // At 2 pixels per unit this is x = 110, within b's 100 to 150. The node left behind gets an
    // event in which getTouch finds no hover on it, hence the false.
    h.runtime().touch(TouchPhase::Hover, {220, 20});  // now over b
    EXPECT_EQ(aHovered, (std::vector<bool>{true, false}));

    struct Case {
        int w, h, factor;
    } cases[] = {{960, 640, 2}, {480, 320, 2}, {479, 320, 1}, {320, 480, 1}};
    for (const auto& c : cases) {
        h.setScreenSize(c.w, c.h);
        EXPECT_EQ(h.stage().scaleFactor(), c.factor) << c.w << "x" << c.h;
    }
}

TEST(Touch, LongPressHoldsOnTheRuntimeClockWithFramesRunning) {
    Harness h;
    auto tile = std::make_shared<Quad>(30, 40);
    h.stage().top().addChild(tile);
    // Equal start values make the difference 0 if neither phase is heard, which fails the check
    // below.
    std::int64_t beganAt = -1, endedAt = -1;
    int frames = 0;
    tile->on("enterFrame", [&](auto&) { ++frames; });
    tile->on("touch", [&](auto& e) {
        const auto& t = static_cast<TouchEvent&>(e).touch();
        if (t.phase == TouchPhase::Began) beganAt = h.runtime().getTimer();
        if (t.phase == TouchPhase::Ended) endedAt = h.runtime().getTimer();
    });
    ASSERT_TRUE(h.longPress(*tile, 0.45));
    // The timer counts milliseconds; the hold is 450, and the bound leaves some slack.
    EXPECT_GE(endedAt - beganAt, 400);
    // 0.45 s at 60 frames per second is 27 frames.
    EXPECT_EQ(frames, 27);
}
