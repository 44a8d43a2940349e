/*
 * Checks how an installed KestrovaTheme styles controls on a test stage. The fixture sets the
 * scale factor and installs the theme; a test then names a style on a control, adds it to the
 * stage, advances a frame and reads back what the control shows. The scale factor and the
 * installed themes outlive a single test, so TearDown clears both.
 */
#include <gtest/gtest.h>

#include "constants/AppConstants.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "platform/testing/Harness.h"
#include "platform/ui/List.h"
#include "platform/ui/ToggleButton.h"
#include "ui/themes/KestrovaTheme.h"

namespace okey {
namespace {

namespace ui = platform::ui;

class KestrovaThemeTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Set ahead of the theme, because constructing a theme derives its label size from the
        // current scale.
        AppConstants::SCALE_FACTOR = 2;
        ui::Theme::install(std::make_shared<KestrovaTheme>());
    }
    void TearDown() override {
        ui::Theme::uninstallAll();
        AppConstants::reset();
    }
    platform::testing::Harness h;
};

TEST_F(KestrovaThemeTest, ToggleLabelSizeFollowsTheScaleFactor) {
    for (const auto& [scale, size] : std::vector<std::pair<int, int>>{{1, 72}, {2, 36}}) {
        AppConstants::SCALE_FACTOR = scale;
        // Building a theme refreshes the static sizes for the new scale: 72 / 1 = 72, then 72 / 2
        // = 36. The colours stay the same at both scales.
        KestrovaTheme theme;
        EXPECT_EQ(KestrovaTheme::TOGGLE_FONT_SIZE, size);
        EXPECT_EQ(KestrovaTheme::TOGGLE_SWITCH_ON_FORMAT.size, size);
        EXPECT_EQ(KestrovaTheme::TOGGLE_SWITCH_ON_FORMAT.color, 0xFF9900u);
        EXPECT_EQ(KestrovaTheme::TOGGLE_SWITCH_OFF_FORMAT.color, 0x999999u);
        EXPECT_TRUE(KestrovaTheme::TOGGLE_SWITCH_OFF_FORMAT.bold);
    }
}

TEST_F(KestrovaThemeTest, TransparentListOnlyByName) {
    auto plain = std::make_shared<ui::List<int>>();
    auto clear = std::make_shared<ui::List<int>>();
    clear->styleNames = {KestrovaTheme::LIST_TRANSPARENT};
    for (auto& l : {plain, clear}) {
        l->setSize(100, 100);
        h.stage().addChild(l);
    }
    h.advanceFrames(1);
    EXPECT_TRUE(plain->scrollBarsVisible());
    EXPECT_FALSE(clear->scrollBarsVisible());
    auto* bg = dynamic_cast<const platform::display::Quad*>(clear->background());
    // The cast gives null for a background that is not a Quad; stopping here keeps the next line
    // from dereferencing it.
    ASSERT_NE(bg, nullptr);
    EXPECT_EQ(bg->color().a, 0);
}

TEST_F(KestrovaThemeTest, StylesOnlyTheControlsOfItsContainer) {
    // The theme from SetUp has no container, so it would style the outside list too and hide the
    // difference.
    ui::Theme::uninstallAll();
    auto inside = std::make_shared<platform::display::Sprite>();
    h.stage().addChild(inside);
    const auto theme = KestrovaTheme::install(inside.get());
    EXPECT_EQ(theme->container(), inside.get());
    auto styled = std::make_shared<ui::List<int>>();
    auto outside = std::make_shared<ui::List<int>>();
    for (auto& l : {styled, outside}) {
        l->styleNames = {KestrovaTheme::LIST_TRANSPARENT};
        l->setSize(100, 100);
    }
    inside->addChild(styled);
    h.stage().addChild(outside);
    h.advanceFrames(1);
    EXPECT_FALSE(styled->scrollBarsVisible());
    EXPECT_TRUE(outside->scrollBarsVisible());
}

TEST_F(KestrovaThemeTest, CheckDefaultTurnsGreenWithTheSelectedIcon) {
    auto check = std::make_shared<ui::Check>("Rövanş");
    check->styleNames = {KestrovaTheme::CHECK_DEFAULT};
    h.stage().addChild(check);
    h.advanceFrames(1);
    // Asks for the icon afresh at each call, since selection swaps it.
    auto iconName = [&] { return platform::testing::Harness::textureName(check->currentIcon()); };
    EXPECT_EQ(check->currentLabelFormat().color, 0xFFFFFFu);
    EXPECT_EQ(iconName(), "check_gray");
    check->setSelected(true);
    h.advanceFrames(1);
    EXPECT_EQ(check->currentLabelFormat().color, 0x3CF255u);
    EXPECT_EQ(iconName(), "check_selected");
    EXPECT_EQ(check->currentLabelFormat().font, "Helvetica");
}

}  // namespace
}  // namespace okey
