// The table as a player sees it, each picture taken when its screen is fully shown: mid-hand at
// the two common screen shapes, and the countdown, a player going double, the end of a hand,
// chat balloons, the chat overlay and gifts at the tests' screen size (see ScreenSettings.h).
#include <gtest/gtest.h>

#include <functional>

#include "TableFixture.h"
#include "constants/ViewKeys.h"
#include "platform/assets/ImageCodec.h"
#include "platform/display/TextField.h"
#include "platform/sdl/HeadlessScreen.h"
#include "support/ScreenSettings.h"
#include "utils/GiftingUtils.h"
#include "views/chat/VChat.h"
#include "views/game/ChatBalloon.h"
#include "views/game/GiftSender.h"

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
        EXPECT_TRUE(platform::assets::savePng(
            shot, testsupport::screenshotPath(name + "_" + std::to_string(width) + "x" + std::to_string(height))));
    }
    // At the tests' screen size.
    void shoot(const std::string& name, const std::function<void()>& play) {
        const auto size = testsupport::screenSize();
        shoot(size.width, size.height, name, play);
    }
    // A chat line relayed by the server from a seat.
    void chatLine(const std::string& text, int pos, const std::string& name, const std::string& uid) {
        const Json m{{"k", "bac"},         {"result", 0},      {"text", text},
                     {"senderName", name}, {"senderUid", uid}, {"senderPos", pos}};
        socket_->arrive(m.dump() + std::string(1, '\0'));
        h.advanceFrames(1);
    }
    static void catalogue() {
        Json gifts = Json::array();
        const char* kinds[] = {"gift_tea", "gift_coffee", "gift_rose", "gift_cake", "gift_trophy", "gift_crown"};
        const char* names[] = {"Çay", "Kahve", "Gül", "Pasta", "Kupa", "Taç"};
        const double costs[] = {100, 250, 500, 1000, 25000, 1500000};
        for (int i = 0; i < 6; ++i)
            gifts.push_back(Json{{"id", i + 1}, {"name", names[i]}, {"cost", costs[i]}, {"className", kinds[i]}});
        GiftingUtils::instance().init(gifts);
    }
    void TearDown() override {
        GiftingUtils::instance().reset();
        TableFixture::TearDown();
    }
};

TEST_F(TableScreenPicture, At960x640) { shoot(960, 640); }
TEST_F(TableScreenPicture, At1136x640) { shoot(1136, 640); }

// Four players waiting for the automatic start, 4 s into its countdown.
TEST_F(TableScreenPicture, NotifierCountingDown) {
    shoot("table_autostart", [this] {
        join(0, 0, fourPlayers());
        h.advance(4);
        EXPECT_TRUE(table().notifier->counting());
    });
}

// The left seat went double: its mark, the alert, and the player's own double button.
TEST_F(TableScreenPicture, GoingDoubleWithItsAlert) {
    shoot("table_double", [this] {
        playToMidHand();
        table().updateDoubleStatus(3, false);
        h.advance(0.5);
        EXPECT_EQ(table().alert().text(), "Cem K. çifte gidiyor.");
    });
}

// The right seat won by throwing the okey: the panel with the amount won.
TEST_F(TableScreenPicture, EndOfHandWithTheAmountWon) {
    shoot("table_ending", [this] {
        playToMidHand();
        table().gameEnded(false, seat("2002", 1, "Ali Veli"), 0, 1000, 4, false, true, 25, 250);
        h.advance(4.2);
        EXPECT_TRUE(table()._endingAnim->running());
    });
}

// Lines from the top seat, the right seat and the player: each balloon whole on its frame, and the
// unread count on the chat button.
TEST_F(TableScreenPicture, ChatBalloonsOnTheSeats) {
    shoot("table_chat_balloons", [this] {
        playToMidHand();
        chatLine("Selam herkese, iyi oyunlar", 2, "Banu E.", "3003");
        chatLine("Kolay gelsin", 1, "Ali V.", "2002");
        chatLine("Teşekkürler", 0, "Zeynep A.", "1001");
        h.advance(0.5);
        EXPECT_TRUE(frame(0).balloon().visible);
        EXPECT_TRUE(frame(2).balloon().visible);
    });
}

TEST_F(TableScreenPicture, ChatOverlayOverTheTable) {
    shoot("table_chat_overlay", [this] {
        playToMidHand();
        chatLine("Selam herkese, iyi oyunlar", 2, "Banu E.", "3003");
        chatLine("Sıra kimde?", 1, "Ali V.", "2002");
        ViewManager::instance().openView(ViewKeys::CHAT);
        h.advance(VChat::SLIDE_IN_TIME + 0.2);
        EXPECT_TRUE(ViewManager::instance().isOpen(ViewKeys::CHAT));
    });
}

// The gift picker opened on the right seat, a gift chosen.
TEST_F(TableScreenPicture, GiftPickerOverTheTable) {
    catalogue();
    shoot("gift_picker", [this] {
        playToMidHand();
        table().showGiftWindow(1, TablePlayer{});
        h.advance(0.5);
        ASSERT_NE(table().giftSender->stage(), nullptr);
        auto* second = table().giftSender->list().rendererAt(2);
        ASSERT_NE(second, nullptr);
        ASSERT_TRUE(h.tap(*second));
        h.advanceFrames(2);
    });
}

// A gift to the whole table half-way, one picture flying to each seat, and an earlier gift landed
// on the top seat.
TEST_F(TableScreenPicture, GiftToTheTableInFlight) {
    catalogue();
    shoot("gift_flight", [this] {
        playToMidHand();
        table().giftSent(3, "3003", "3003");
        h.advance(1.5);
        for (const char* to : {"1001", "2002", "3003", "4004"}) table().giftSent(2, "1001", to);
        h.advance(0.45);
    });
}

}  // namespace
}  // namespace okey
