/*
 * Checks the UIUtils factories and placement helpers against the loaded assets and a real stage.
 * Sizes and offsets go in as design units and come out halved on the stage, while placement is
 * measured from the visible screen, which can reach past the stage edges. Problems with textures
 * are observed through LogTracker.
 */
#include <gtest/gtest.h>

#include "../app/AppFixture.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/Scale9Image.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/ui/Button.h"

namespace okey {
namespace {

class UIUtilsWidgetsTest : public testing::AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        startAndLoad();
    }
};

TEST_F(UIUtilsWidgetsTest, PanelTexturesAreTakenOnce) {
    // The first panel takes the texture out of the asset manager, so the second lookup gives null.
    // Later panels must reuse the one UIUtils holds, which the equal texture pointers show.
    ASSERT_NE(assets->getTexture("panel_blue"), nullptr);
    auto first = UIUtils::createGoldPanel();
    EXPECT_EQ(assets->getTexture("panel_blue"), nullptr);
    auto second = UIUtils::createGoldPanel();
    EXPECT_EQ(first->texture(), second->texture());
    EXPECT_FALSE(first->touchable);
    // A count is compared because starting the app may already have logged lines.
    const auto lines = LogTracker::instance().lines().size();
    UIUtils::createGoldPanel();
    EXPECT_EQ(LogTracker::instance().lines().size(), lines);  // no "Missing texture"
}

TEST_F(UIUtilsWidgetsTest, DarkenerAndPlacementFollowTheVisibleScreen) {
    h.setScreenSize(1136, 640);  // bands left and right of the stage
    const auto screen = h.stage().visibleRect();
    // Guards the checks below: if the screen began at 0, a darkener sized to the stage alone could
    // pass too.
    ASSERT_LT(screen.x, 0);
    auto darkener = UIUtils::createDarkener();
    EXPECT_FLOAT_EQ(darkener->x, screen.x);
    EXPECT_FLOAT_EQ(darkener->width(), screen.width);
    EXPECT_FLOAT_EQ(darkener->height(), screen.height);
    EXPECT_FLOAT_EQ(darkener->alpha, 0.8f);
    EXPECT_TRUE(darkener->touchable);

    auto image = UIUtils::createImage("btn_back", 0, 0);
    const float w = image->width(), hgt = image->height();
    // The vertical offset comes first: 20 becomes 10 down from the top, and 40 becomes 20 in from
    // the right.
    UIUtils::positionTopRight(*image, 20, 40);  // design units, halved on the stage
    EXPECT_FLOAT_EQ(image->x, screen.right() - 20 - w);
    EXPECT_FLOAT_EQ(image->y, screen.top() + 10);
    UIUtils::positionBottomLeft(*image, 20, 40);
    EXPECT_FLOAT_EQ(image->x, screen.left() + 20);
    EXPECT_FLOAT_EQ(image->y, screen.bottom() - 10 - hgt);
}

TEST_F(UIUtilsWidgetsTest, TextFieldsAreUntouchableInTheBitmapFonts) {
    // All the numbers but the colour are design units: width 200 gives a box of 100, x 20 gives 10
    // and size 42 gives 21.
    auto bold = UIUtils::createTextField(200, 60, 20, 40, 42, 0xFFFFFF);
    auto thin = UIUtils::createTextFieldThin(200, 60, 0, 0, 28, 0x000000);
    EXPECT_EQ(bold->fontName(), "lato");
    EXPECT_EQ(thin->fontName(), "latolight");
    EXPECT_FLOAT_EQ(bold->fontSize(), 21);
    EXPECT_FLOAT_EQ(bold->x, 10);
    EXPECT_FLOAT_EQ(bold->boxWidth(), 100);
    EXPECT_FALSE(bold->touchable);
}

TEST_F(UIUtilsWidgetsTest, MissingTextureIsLoggedNotFatal) {
    // The caller still gets an image object, so it can be placed without a null check.
    auto image = UIUtils::createImage("no_such_texture", 0, 0);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(LogTracker::instance().lines().back(), "ERROR [UIUtils] Missing texture: no_such_texture");
}

}  // namespace
}  // namespace okey
