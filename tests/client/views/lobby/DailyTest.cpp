// The daily-bonus popup on the whole app: the day marked, the friend bonus and the total; any
// touch closes it, which asks for the chips, schedules tomorrow's reminder and lets the room list
// open.
#include "LobbyScreenFixture.h"
#include "platform/testing/FakeLocalNotifications.h"
#include "utils/DailyBonusUtils.h"
#include "utils/LocalNotifications.h"
#include "views/daily/VDaily.h"

namespace okey::testing {
namespace {

class DailyTest : public LobbyScreenFixture {
protected:
    void SetUp() override {
        LobbyScreenFixture::SetUp();
        DailyBonusUtils::DAILY_BONUSES = std::vector<double>{100, 200, 300, 400, 500};
        LocalNotifications::instance().setService(&notifications);
    }
    void TearDown() override {
        LocalNotifications::instance().setService(nullptr);
        DailyBonusUtils::reset();
        LobbyScreenFixture::TearDown();
    }
    void openDaily(int day, int friends) {
        vm().closeView(ViewKeys::DAILY);
        h.advanceFrames(1);
        model<User>().dailyDay = day;
        model<User>().friendCount = friends;
        vm().openView(ViewKeys::DAILY);
        h.advanceFrames(1);
    }
    std::uint32_t colour(const std::string& name) {
        return h.find<platform::display::TextField>(name)->color().toRgb();
    }
    std::string text(const std::string& name) { return h.text(h.find(name)); }

    platform::testing::FakeLocalNotifications notifications;
};

TEST_F(DailyTest, MarksTheDayAndAddsTheFriendBonusToTheTotal) {
    struct Case {
        int day, friends;
        int marked;
        const char *friendAmount, *friendCount, *total;
    };
    const Case cases[] = {
        {1, 0, 1, "", "", "$100"},
        {3, 3, 3, "$75", "(3 Arkadaş)", "$375"},
        {7, 2, 5, "$50", "(2 Arkadaş)", "$550"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.day);
        openDaily(c.day, c.friends);
        for (int i = 1; i <= 5; ++i) {
            const std::uint32_t want = i == c.marked ? VDaily::GREEN : VDaily::WHITE;
            EXPECT_EQ(colour("dailyDay" + std::to_string(i)), want) << i;
            EXPECT_EQ(colour("dailyAmount" + std::to_string(i)), want) << i;
        }
        EXPECT_EQ(text("dailyDay5"), "5+. Gün");
        EXPECT_EQ(text("dailyAmount2"), "$200");
        EXPECT_EQ(text("dailyFriendTitle"), "Arkadaş Bonusu");
        EXPECT_EQ(text("dailyFriendAmount"), c.friendAmount);
        EXPECT_EQ(text("dailyFriendCount"), c.friendCount);
        EXPECT_EQ(text("dailyTotal"), c.total);
        // The underline waits half a second, then settles under the marked day.
        auto* line = h.find("dailyUnderline");
        auto* marked = h.find("dailyDay" + std::to_string(c.marked));
        const float start = line->x;
        h.advance(0.45);
        EXPECT_FLOAT_EQ(line->x, start);
        h.advance(0.5);
        EXPECT_NEAR(line->x + line->width() / 2, marked->x + marked->width() / 2, 0.5f);
    }
}

TEST_F(DailyTest, AnyTouchClosesAndTheClosingAsksForChipsAndTheReminder) {
    openDaily(2, 1);
    socket->clearWritten();
    // A tap on the panel's texts lands on the darkener as well.
    h.press(h.centreOf(*h.find("dailyTotal")));
    h.release(h.centreOf(*h.find("dailyTotal")));
    EXPECT_FALSE(vm().isOpen(ViewKeys::DAILY));
    h.advanceFrames(1);  // the mediator goes in the next pass
    ASSERT_EQ(sent("aak").size(), 1u);
    EXPECT_EQ(sent("aak")[0].size(), 2u);
    ASSERT_TRUE(notifications.pending.contains(LocalNotifications::DAILY_BONUS));
    EXPECT_EQ(notifications.pending[LocalNotifications::DAILY_BONUS].title, "Günlük Bonus");
    EXPECT_EQ(h.find("dailyTotal"), nullptr) << "the parts are torn down";

    // Opened again in the same run: everything is there anew; the close button closes too.
    openDaily(4, 0);
    EXPECT_EQ(text("dailyTotal"), "$400");
    EXPECT_EQ(h.findAll("dailyTotal").size(), 1u);
    ASSERT_TRUE(h.tap(*h.find("dailyClose")));
    EXPECT_FALSE(vm().isOpen(ViewKeys::DAILY));
    h.advanceFrames(1);
    EXPECT_EQ(sent("aak").size(), 2u);
}

TEST_F(DailyTest, SignInShowsTheBonusFirstAndTheRoomListWhenItCloses) {
    model<User>().dailyDay = 2;
    PostEvent authorized(PostEvent::USER_AUTHORIZED);
    bus().dispatch(authorized);
    h.advanceFrames(1);
    EXPECT_TRUE(vm().isOpen(ViewKeys::FOOTER));
    EXPECT_TRUE(vm().isOpen(ViewKeys::DAILY));
    EXPECT_FALSE(vm().isOpen(ViewKeys::ROOM_LIST));
    ASSERT_TRUE(h.tap(*h.find("dailyClose")));
    h.advanceFrames(2);
    EXPECT_TRUE(vm().isOpen(ViewKeys::ROOM_LIST));
    // Fewer amounts than days: the missing days are blank and the total holds what is known.
    DailyBonusUtils::DAILY_BONUSES = std::vector<double>{100};
    openDaily(3, 0);
    EXPECT_EQ(text("dailyAmount3"), "");
    EXPECT_EQ(text("dailyTotal"), "$0");
}

TEST_F(DailyTest, ANewPlayerIsWelcomedAndTheRoomListFollows) {
    User::isNewUser = true;
    PostEvent authorized(PostEvent::USER_AUTHORIZED);
    bus().dispatch(authorized);
    h.advanceFrames(1);
    EXPECT_TRUE(vm().isOpen(ViewKeys::WELCOME));
    EXPECT_FALSE(vm().isOpen(ViewKeys::ROOM_LIST));
    ASSERT_TRUE(h.tap(*h.find("welcomeClose")));
    h.advanceFrames(2);
    EXPECT_TRUE(vm().isOpen(ViewKeys::ROOM_LIST));
}

}  // namespace
}  // namespace okey::testing
