/*
 * Drives buttons, toggles and radio groups with simulated touches and checks the state, the skin
 * on show and the number of signals raised. The fixture gives a button a differently coloured quad
 * for each look it sets, so a test can tell which look is showing from the colour alone. Presses,
 * moves and releases go through the harness in stage units, while hovering is sent to the runtime
 * in pixels. Counters are raised by lambdas connected to the signals, so where a test connects
 * decides what it counts.
 */
#include <gtest/gtest.h>

#include "platform/display/Quad.h"
#include "platform/testing/Harness.h"
#include "platform/ui/ToggleButton.h"
#include "platform/ui/ToggleGroup.h"
#include "platform/ui/Theme.h"

namespace core = platform::core;
namespace display = platform::display;
namespace ui = platform::ui;
namespace kt = platform::testing;

namespace {

std::shared_ptr<display::Quad> skin(std::uint32_t rgb) {
    return std::make_shared<display::Quad>(80.f, 30.f, display::Color::rgb(rgb));
}

class ButtonTest : public ::testing::Test {
protected:
    // Themes are installed for the whole process, so one left by another test could restyle the
    // buttons made here. The colours checked must come from add() alone.
    void SetUp() override { ui::Theme::uninstallAll(); }
    // Works for any button class built from a label. There is no hover skin, and the only selected
    // skin is the one for Up; the fallback test relies on that gap.
    template <class B>
    std::shared_ptr<B> add(float x, float y) {
        auto b = std::make_shared<B>("Tamam");
        b->setSkin(ui::ButtonState::Up, skin(0x0000FF));
        b->setSkin(ui::ButtonState::Down, skin(0x000088));
        b->setSkin(ui::ButtonState::Disabled, skin(0x888888));
        b->setSelectedSkin(ui::ButtonState::Up, skin(0x00FF00));
        b->setPosition(x, y);
        h.stage().addChild(b);
        return b;
    }
    // The cast holds because the skins set here all come from skin(), which makes a Quad. The
    // button must have a current skin, as the pointer is used unchecked.
    static std::uint32_t shownColor(const ui::Button& b) {
        return static_cast<const display::Quad*>(b.currentSkin())->color().toRgb();
    }
    kt::Harness h;
};

TEST_F(ButtonTest, TriggersOnlyWhenReleasedOverItself) {
    auto b = add<ui::Button>(100, 100);
    int triggered = 0;
    auto c = b->triggered.connect([&] { ++triggered; });
    // The skins are 80 wide, so a point 100 to the right of the centre lies well beyond the 40
    // units of half-width.
    const auto mid = kt::Harness::centreOf(*b);
    h.press(mid);
    EXPECT_EQ(b->state(), ui::ButtonState::Down);
    EXPECT_EQ(shownColor(*b), 0x000088u);
    h.move({mid.x + 100, mid.y});
    EXPECT_EQ(b->state(), ui::ButtonState::Up);  // dragged off: not pressed any more
    // Leaving does not cancel the touch: coming back before letting go still counts as a release
    // on the button.
    h.move(mid);
    h.release(mid);
    EXPECT_EQ(triggered, 1);
    h.press(mid);
    h.release({mid.x + 100, mid.y});
    EXPECT_EQ(triggered, 1);
    // Something laid over the button takes the release.
    auto cover = std::make_shared<display::Quad>(10.f, 10.f);
    // Centres the 10 by 10 cover on the release point. It joins the stage after the press, so only
    // the release can meet it.
    cover->setPosition(mid.x - 5, mid.y - 5);
    h.press(mid);
    h.stage().addChild(cover);
    h.release(mid);
    EXPECT_EQ(triggered, 1);
}

TEST_F(ButtonTest, HoverLastsUntilThePointerRestsElsewhere) {
    auto a = add<ui::Button>(10, 10);
    auto b = add<ui::Button>(10, 100);
    auto hover = [&](display::Point p) {
        // The runtime takes pixels, so the stage point is converted first.
        h.runtime().touch(display::TouchPhase::Hover, h.stage().stageToPixels().apply(p));
    };
    hover(kt::Harness::centreOf(*a));
    EXPECT_EQ(a->state(), ui::ButtonState::Hover);
    hover({a->x + 2, a->y + 2});  // still over it
    EXPECT_EQ(a->state(), ui::ButtonState::Hover);
    hover({400, 300});
    EXPECT_EQ(a->state(), ui::ButtonState::Up);
    hover(kt::Harness::centreOf(*a));
    h.press(kt::Harness::centreOf(*b));  // pressing elsewhere ends it too
    EXPECT_EQ(a->state(), ui::ButtonState::Up);
    h.release(kt::Harness::centreOf(*b));
}

TEST_F(ButtonTest, ShrinksWhilePressedUnlessTurnedOff) {
    auto shrinking = add<ui::Button>(10, 10);
    auto still = add<ui::Button>(10, 100);
    // A scale of 1 means the pressed look keeps its full size.
    still->setDownScale(1);
    for (auto* b : {shrinking.get(), still.get()}) {
        const auto before = b->bounds(nullptr);
        h.press(kt::Harness::centreOf(*b));
        EXPECT_EQ(b->bounds(nullptr), before) << "the touch area stays";
        // The scale sits on the container that holds the skin, not on the button, which is how the
        // bounds can stay the same. The pointer is read again after the release.
        auto* look = b->currentSkin()->parent();
        // One check for both buttons: the first must be below full size, the second must not.
        EXPECT_EQ(look->scaleX < 1, b == shrinking.get());
        h.release(kt::Harness::centreOf(*b));
        EXPECT_EQ(look->scaleX, 1);
    }
}

TEST_F(ButtonTest, ADisabledButtonShowsItsLookAndIgnoresTouches) {
    auto b = add<ui::Button>(100, 100);
    int triggered = 0;
    auto c = b->triggered.connect([&] { ++triggered; });
    b->setEnabled(false);
    EXPECT_EQ(shownColor(*b), 0x888888u);
    EXPECT_TRUE(h.tap(*b));
    EXPECT_EQ(triggered, 0);
    b->setEnabled(true);
    EXPECT_EQ(shownColor(*b), 0x0000FFu);
}

TEST_F(ButtonTest, LooksFallBackFromTheSelectedStateToTheDefault) {
    auto t = add<ui::ToggleButton>(100, 100);
    EXPECT_TRUE(h.tap(*t));
    EXPECT_TRUE(t->isSelected());
    EXPECT_EQ(shownColor(*t), 0x00FF00u);  // selected up
    // The disabled state outranks the selection here: the plain disabled skin is taken before the
    // selected Up skin.
    t->setEnabled(false);
    EXPECT_EQ(shownColor(*t), 0x888888u);  // no selected disabled skin: the disabled one
}

TEST_F(ButtonTest, AGroupKeepsOneSelected) {
    ui::ToggleGroup group;
    std::vector<std::shared_ptr<ui::Radio>> radios;
    for (int i = 0; i < 3; ++i) {
        radios.push_back(add<ui::Radio>(10, 40.f * float(i)));
        group.add(*radios.back());
    }
    int changes = 0;
    // Connected after the three adds, so the first radio becoming selected is not counted.
    auto c = group.changed.connect([&] { ++changes; });
    EXPECT_EQ(group.selectedIndex(), 0);  // the first added is selected
    EXPECT_TRUE(h.tap(*radios[2]));
    EXPECT_EQ(group.selectedIndex(), 2);
    EXPECT_FALSE(radios[0]->isSelected());
    EXPECT_TRUE(h.tap(*radios[2]));  // a tap never clears a radio
    EXPECT_TRUE(radios[2]->isSelected());
    radios[1]->setSelected(true);
    EXPECT_EQ(group.selectedIndex(), 1);
    radios[1]->setSelected(false);  // the group needs one
    EXPECT_TRUE(radios[1]->isSelected());
    group.setSelectedIndex(0);  // what a form does when it opens
    EXPECT_EQ(group.selectedIndex(), 0);
    // The tap on the third, the selection of the second and the index set to 0 make three. The
    // repeated tap and the refused deselection add nothing.
    EXPECT_EQ(changes, 3);
    // The stage and the vector both own the radio, so both must let go. The stage comes first
    // because it is handed a reference taken through the vector.
    h.stage().removeChild(*radios[0]);
    radios.erase(radios.begin());  // a button that goes away leaves its group
    EXPECT_EQ(group.size(), 2);
    // The selected radio is gone, so the group falls back to the first one left, which was at
    // index 1 before.
    EXPECT_EQ(group.selectedIndex(), 0);
    EXPECT_TRUE(radios[0]->isSelected());
}

}  // namespace
