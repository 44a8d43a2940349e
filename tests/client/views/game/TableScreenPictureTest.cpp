// The table mid-hand as a player sees it, at the two common screen shapes.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "TableFixture.h"
#include "platform/assets/ImageCodec.h"
#include "platform/display/TextField.h"
#include "platform/sdl/HeadlessScreen.h"

namespace okey {
namespace {

using testing::Json;
using testing::seat;

class TableScreenPicture : public testing::TableFixture {
protected:
    void shoot(int width, int height) {
        shoot(width, height, "table_midhand", [this] {
            playToMidHand();
            EXPECT_TRUE(frame(2).active());
            EXPECT_GT(frame(2).ring().currentFrame(), 20);
        });
    }
    void shoot(int width, int height, const std::string& name, const std::function<void()>& play) {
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
        play();
        const auto shot = h.capture();
        ASSERT_EQ(shot.width, width);
        std::filesystem::create_directories(KESTROVA_SCREENSHOT_DIR);
        EXPECT_TRUE(platform::assets::savePng(shot, std::string(KESTROVA_SCREENSHOT_DIR) + "/" + name + "_" +
                                                        std::to_string(width) + "x" + std::to_string(height) + ".png"));
    }
};

TEST_F(TableScreenPicture, At960x640) { shoot(960, 640); }
TEST_F(TableScreenPicture, At1136x640) { shoot(1136, 640); }

// Four players waiting for the automatic start, 4 s into its countdown.
TEST_F(TableScreenPicture, NotifierCountingDown) {
    shoot(960, 640, "table_autostart", [this] {
        join(0, 0, fourPlayers());
        h.advance(4);
        EXPECT_TRUE(table().notifier->counting());
    });
}

// The left seat went double: its mark, the alert, and the player's own double button.
TEST_F(TableScreenPicture, GoingDoubleWithItsAlert) {
    shoot(960, 640, "table_double", [this] {
        playToMidHand();
        table().updateDoubleStatus(3, false);
        h.advance(0.5);
        EXPECT_EQ(table().alert().text(), "Cem K. çifte gidiyor.");
    });
}

// The right seat won by throwing the okey: the panel with the amount won.
TEST_F(TableScreenPicture, EndOfHandWithTheAmountWon) {
    shoot(960, 640, "table_ending", [this] {
        playToMidHand();
        table().gameEnded(false, seat("2002", 1, "Ali Veli"), 0, 1000, 4, false, true, 25, 250);
        h.advance(4.2);
        EXPECT_TRUE(table()._endingAnim->running());
    });
}

}  // namespace
}  // namespace okey
