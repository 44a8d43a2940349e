/*
 * Runs one toggle switch through a tap, a short drag, a long drag and being disabled, and checks
 * its selection, thumb position, label colours and count of change signals.
 */
#include <gtest/gtest.h>

#include "platform/display/Quad.h"
#include "platform/testing/Harness.h"
#include "platform/ui/Theme.h"
#include "platform/ui/ToggleSwitch.h"

namespace display = platform::display;
namespace ui = platform::ui;
namespace kt = platform::testing;

namespace {

TEST(ToggleSwitchTest, ATapFlipsItAndEachSideShowsItsOwnLabelFormat) {
    ui::Theme::uninstallAll();
    kt::Harness h;
    auto sw = std::make_shared<ui::ToggleSwitch>();
    // A thumb 40 wide in a switch 120 wide leaves 80 pixels of travel, so its x is 0 when off and
    // 80 when on.
    sw->thumb().setDefaultSkin(std::make_shared<display::Quad>(40.f, 30.f));
    sw->setSize(120, 30);
    sw->setOnText("AÇIK");
    sw->setOffText("KAPALI");
    const ui::TextFormat onF{"SourceSansPro", 18, 0xFF9900, true}, offF{"SourceSansPro", 18, 0x999999, true};
    sw->setOnLabelFormat(onF);
    // The default shares the on colour, so the disabled switch can show that its off label has
    // left the off format.
    sw->setDefaultLabelFormat(onF);
    sw->setOffLabelFormat(offF);
    h.stage().addChild(sw);
    int changes = 0;
    auto c = sw->changed.connect([&] { ++changes; });

    EXPECT_TRUE(sw->offLabel().visible);
    EXPECT_FALSE(sw->onLabel().visible);
    EXPECT_EQ(sw->offLabel().color().toRgb(), 0x999999u);
    EXPECT_EQ(sw->thumb().x, 0);
    ASSERT_TRUE(h.tap(*sw));
    EXPECT_TRUE(sw->isSelected());
    EXPECT_TRUE(sw->onLabel().visible);
    EXPECT_EQ(sw->onLabel().text(), "AÇIK");
    EXPECT_EQ(sw->onLabel().color().toRgb(), 0xFF9900u);
    EXPECT_EQ(sw->thumb().x, 80);
    // A drag back past the middle turns it off; a short drag back leaves it on.
    h.drag({100, 15}, {80, 15}, 2);
    // The drag takes the thumb from 80 to 60, still beyond the middle of its travel at 40. The
    // next one covers 80 pixels and brings it to 0.
    EXPECT_TRUE(sw->isSelected());
    h.drag({100, 15}, {20, 15}, 4);
    EXPECT_FALSE(sw->isSelected());
    // The tap and the long drag count; the short drag ended where it began and raised nothing.
    EXPECT_EQ(changes, 2);
    // Every other state takes the default format.
    sw->setEnabled(false);
    EXPECT_EQ(sw->offLabel().color().toRgb(), 0xFF9900u);
    // The disabled switch still takes the tap, so tap returns true, but the selection stays as it
    // was.
    EXPECT_TRUE(h.tap(*sw));
    EXPECT_FALSE(sw->isSelected());
}

}  // namespace
