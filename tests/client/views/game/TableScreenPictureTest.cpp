// The table mid-hand as a player sees it, at the two common screen shapes.
#include <gtest/gtest.h>

#include <filesystem>

#include "TableFixture.h"
#include "platform/assets/ImageCodec.h"
#include "platform/display/TextField.h"
#include "platform/sdl/HeadlessScreen.h"

namespace okey {
namespace {

class TableScreenPicture : public testing::TableFixture {
protected:
    void shoot(int width, int height) {
        h.setScreenSize(width, height);
        platform::sdl::HeadlessScreen screen(width, height);
        ASSERT_TRUE(screen.ok());
        platform::display::TextField::setTextRasterizer(screen.text());
        h.setRenderer(&screen.renderer());
        struct Detach {
            decltype(h)& harness;
            ~Detach() {
                harness.setRenderer(nullptr);
                platform::display::TextField::setTextRasterizer(nullptr);
            }
        } detach{h};
        playToMidHand();
        EXPECT_TRUE(frame(2).active());
        EXPECT_GT(frame(2).ring().currentFrame(), 20);
        const auto shot = h.capture();
        ASSERT_EQ(shot.width, width);
        std::filesystem::create_directories(KESTROVA_SCREENSHOT_DIR);
        EXPECT_TRUE(platform::assets::savePng(shot, std::string(KESTROVA_SCREENSHOT_DIR) + "/table_midhand_" +
                                                        std::to_string(width) + "x" + std::to_string(height) + ".png"));
    }
};

TEST_F(TableScreenPicture, At960x640) { shoot(960, 640); }
TEST_F(TableScreenPicture, At1136x640) { shoot(1136, 640); }

}  // namespace
}  // namespace okey
