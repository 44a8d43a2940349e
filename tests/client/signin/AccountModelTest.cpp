/*
 * Drives the account models directly on the fixture's injector and bus, with fakes in place of the
 * platform services. A test sets the inputs, calls a model, and reads the result from the model, a
 * fake or the log; where an alert or a push start is involved it drains the loop with pump()
 * first. Much of the state is static or sits in singletons (UserInfo, AppConstants,
 * Experience::levels, VersionTracker), so a test writes the values it depends on. The fixture's
 * destructor then calls resetProcessState().
 */
#include <gtest/gtest.h>

#include "SignInFixture.h"
#include "models/UserFriends.h"
#include "platform/testing/FakeLocalNotifications.h"
#include "utils/LocalNotifications.h"

namespace okey {
namespace {

using Json = nlohmann::ordered_json;
using testing::SignInFixture;

class AccountModelTest : public SignInFixture {};

// The second call passes the same 500 on purpose: a guard against unchanged values inside setChips
// would leave the count at 1. Listeners may rely on an event per call, not per change.
TEST_F(AccountModelTest, ChipsMirrorAndRaiseEveryTime) {
    int updates = 0;
    record(PostEvent::CHIPS_UPDATED, [&] { ++updates; });
    user().setChips(500);
    user().setChips(500);
    EXPECT_EQ(updates, 2);
    EXPECT_EQ(UserInfo::myChips, 500);
}

TEST_F(AccountModelTest, StatusDecidesAdmin) {
    // Statuses 2, 3 and 4 give admin rights, while 0, 1 and 5 do not. Because isAdmin is static,
    // the rows alternate: 3 sets it, 1 must clear it again, 2 must set it once more.
    for (const auto& [status, admin] :
         std::vector<std::pair<int, bool>>{{3, true}, {1, false}, {2, true}, {4, true}, {5, false}, {0, false}}) {
        user().setStatus(status);
        EXPECT_EQ(User::isAdmin, admin) << status;
    }
}

TEST_F(AccountModelTest, PointsPickTheHighestLevelReached) {
    user().setXp(500);
    EXPECT_EQ(user().level(), 0) << "no level table: the level stays";
    // A level is the zero-based position of the last entry whose xpRequired is reached, so it is
    // one less than the id here. With 150 points the entries at 0 and 100 are reached, which gives
    // 1; exactly 300 already counts as reached and gives 2.
    Experience::levels = Json::parse(R"([{"id": 1, "xpRequired": 0}, {"id": 2, "xpRequired": 100},
                                         {"id": 3, "xpRequired": 300}])");
    for (const auto& [xp, level] :
         std::vector<std::pair<double, int>>{{150, 1}, {300, 2}, {50, 0}, {99.5, 0}, {1e9, 2}}) {
        user().setXp(xp);
        EXPECT_EQ(user().level(), level) << xp;
    }
    // Level 2 is planted first because 5 points miss the only threshold of 10. A fallback to 0
    // would show up as a changed level.
    user().setLevel(2);
    Experience::levels = Json::parse(R"([{"id": 1, "xpRequired": 10}])");
    user().setXp(5);
    EXPECT_EQ(user().level(), 2) << "no level reached: the level stays";
}

TEST_F(AccountModelTest, LeaderboardRaisesItsEvent) {
    int fetched = 0;
    record(PostEvent::LEADERBOARD_FETCHED, [&] { ++fetched; });
    user().setLeaderboard(Json::array({{{"uid", "1"}}}));
    EXPECT_EQ(fetched, 1);
    EXPECT_EQ(user().leaderboard().size(), 1u);
}

TEST_F(AccountModelTest, FriendOperationsAnswerOnTheFriendsModel) {
    UserFriends& friends = net.injector.get<UserFriends>();
    // Lookups must also answer before any roster has arrived, with false or a null pointer.
    EXPECT_FALSE(friends.isMyFriend("2")) << "no roster yet";
    EXPECT_EQ(friends.friendOf("2"), nullptr);
    friends.initFriends(
        Json::parse(R"({"online": [{"name": "Ali Kaya", "uid": "2", "chips": 50, "fType": 0, "status": 1}],
        "offline": [{"name": "Can", "uid": 3, "chips": 10, "fType": 1, "lastSeen": "dün"}]})"));
    EXPECT_TRUE(friends.isMyFriend("2"));
    EXPECT_TRUE(friends.isMyFriend("3")) << "a numeric uid is kept as text";
    EXPECT_FALSE(friends.isMyFriend(UserInfo::fbId)) << "the own entry is no friend";
    ASSERT_NE(friends.friendOf("2"), nullptr);
    EXPECT_EQ(friends.friendOf("2")->name, "Ali Kaya");
    EXPECT_EQ(friends.getFriendType("2"), FriendTypes::FACEBOOK);
    EXPECT_EQ(friends.getFriendType("3"), FriendTypes::INGAME);
    EXPECT_EQ(friends.getFriendType("9"), FriendTypes::NONE);
    EXPECT_EQ(friends.onlines().size(), 1u);
    EXPECT_EQ(friends.offlines().size(), 1u);
    EXPECT_EQ(friends.friends().size(), 3u) << "the two friends and the own entry";

    // No fType is given here, and the new friend still counts as an in-game one.
    friends.addFriend(Json{{"uid", "4"}, {"name", "Ece"}, {"chips", 5}});
    EXPECT_EQ(friends.getFriendType("4"), FriendTypes::INGAME);
    // This also moves friend 3 to the online side, which gives the userWentOffline call further
    // down something to move.
    friends.friendStatusChanged("3", 2, 7, 99.0);
    EXPECT_EQ(friends.friendOf("3")->status, 2);
    friends.removeFriend("2");
    EXPECT_FALSE(friends.isMyFriend("2"));
    EXPECT_EQ(friends.getFriendLeaderboard().front()->uid, "3");

    // The steps of a status change, one by one.
    EXPECT_TRUE(friends.userWentOffline("3"));
    // The return value tells whether the friend really changed lists, so a repeated call yields
    // false.
    EXPECT_FALSE(friends.userWentOffline("3")) << "already offline";
    EXPECT_EQ(friends.offlines().back()->uid, "3");
    // Only the offline list loses the entry. The friend's record stays reachable through friendOf,
    // which the updates below depend on.
    friends.removeUserFromOfflines("3");
    EXPECT_TRUE(friends.offlines().empty());
    friends.updateFriendStatus("3", 1, 9, 7.0);
    friends.updateFriendStatus("99", 1, 9, 7.0);  // no friend: nothing to write
    EXPECT_EQ(friends.friendOf("3")->roomId, 9);
    EXPECT_EQ(friends.friendOf("3")->chips, 7);
}

TEST(VersionTrackerTest, ComparesPartsAsNumbers) {
    // The first differing part decides, compared as a number: 2.10 is newer than 2.9 because 10
    // exceeds 9. Only parts present on both sides count, so 1.2 and 1.2.1 are not older than each
    // other in either direction. The part "x" ranks below 1, and an empty running version is older
    // than 1.0.
    struct Case {
        const char* running;
        const char* latest;
        bool older;
    };
    for (const Case& c : {Case{"2.10", "2.9", false},
                          {"1.2.3", "1.2.4", true},
                          {"2.0", "1.9", false},
                          {"1.2", "1.2.1", false},
                          {"1.2.1", "1.2", false},
                          {"1.0", "1.0", false},
                          {"1.x", "1.1", true},
                          {"", "1.0", true},
                          {"1.0.0", "", false},
                          {"9.9", "10.0", true}})
        EXPECT_EQ(VersionTracker::isOlder(c.running, c.latest), c.older) << c.running << " vs " << c.latest;
}

class VersionCheckTest : public SignInFixture {
protected:
    VersionCheckTest() {
        AppConstants::GOOGLE_PLAY_URL = "market://kestrova";
        AppConstants::APP_STORE_URL = "https://apps.example/kestrova";
    }
};

TEST_F(VersionCheckTest, OlderVersionAsksToUpdateAndOpensThePlatformsStore) {
    struct Case {
        int platform;
        const char* answer;
        std::vector<std::string> urls;
    };
    AppConstants::APP_VERSION = "1.2.3";
    // The keys are platform numbers: "1" is ios and "2" is android, as the two log lines confirm.
    // The running 1.2.3 is older than both entries.
    VersionTracker::instance().init(Json{{"1", "1.2.4"}, {"2", "1.3"}});
    EXPECT_TRUE(logged("WARN [VersionTracker] Latest ios: 1.2.4"));
    EXPECT_TRUE(logged("WARN [VersionTracker] Latest android: 1.3"));
    for (const Case& c : {Case{2, "Güncelle", {"market://kestrova"}},
                          {1, "Güncelle", {"https://apps.example/kestrova"}},
                          {2, "Daha Sonra", {}}}) {
        SCOPED_TRACE(std::to_string(c.platform) + " " + c.answer);
        UserInfo::platform = c.platform;
        // The fake device keeps its records between rounds, so both lists are emptied to make the
        // counts below hold for this case alone.
        device.alerts.clear();
        device.openedUrls.clear();
        VersionTracker::instance().checkVersion();
        pump();
        ASSERT_EQ(device.alerts.size(), 1u);
        EXPECT_EQ(device.alerts[0].title, "Güncel Sürüm");
        EXPECT_EQ(device.alerts[0].message, "Kestrova yeni versiyonu çıktı, uygulamanızı güncellemeniz gerekmektedir.");
        EXPECT_EQ(device.alerts[0].buttons, (std::vector<std::string>{"Güncelle", "Daha Sonra"}));
        ASSERT_TRUE(device.answerAlert(c.answer));
        // The button's effect is also delivered through the loop, so the opened address can be
        // read only after this second drain.
        pump();
        EXPECT_EQ(device.openedUrls, c.urls);
    }
}

TEST_F(VersionCheckTest, NoAlertWithoutVersionsOrWhenCurrent) {
    AppConstants::APP_VERSION = "1.0";
    UserInfo::platform = 2;
    // Four situations must stay silent: no versions loaded, a version for the other platform only,
    // a latest version that is not newer, and data that is no object. A single pump() at the end
    // would bring out an alert from any of them.
    VersionTracker::instance().checkVersion();
    VersionTracker::instance().init(Json{{"1", "9.0"}});
    VersionTracker::instance().checkVersion();
    // 1.0 against 1.0.5 raises nothing, because the extra third part is not compared.
    VersionTracker::instance().init(Json{{"2", "1.0.5"}});
    VersionTracker::instance().checkVersion();
    VersionTracker::instance().init(Json::array());
    VersionTracker::instance().checkVersion();
    pump();
    EXPECT_TRUE(device.alerts.empty());
    EXPECT_TRUE(logged("ERROR [VersionTracker] Exception at init. "));
}

class DailyReminderTest : public SignInFixture {
protected:
    DailyReminderTest() { LocalNotifications::instance().setService(&service); }
    // The destructor body runs before the members are destroyed, so the singleton is reset while
    // the fake service still exists.
    ~DailyReminderTest() override { LocalNotifications::instance().reset(); }
    platform::testing::FakeLocalNotifications service;
};

TEST_F(DailyReminderTest, FallsOnTheNextDayAtNoonToThree) {
    struct Case {
        int hour, minute, draw;
    };
    // The draw is added to noon, giving 12 to 15 o'clock on the following day. At 9:30 with a draw
    // of 1 the clock stands at 34200 seconds and the target is 37 * 3600 = 133200, so the wait is
    // 99000 seconds.
    for (const Case& c : {Case{9, 0, 0}, {9, 30, 1}, {23, 59, 3}, {0, 0, 2}, {14, 10, 0}}) {
        LocalNotifications::instance().setClock([c] { return LocalNotifications::Clock{c.hour, c.minute}; });
        LocalNotifications::instance().setDraw([c] { return c.draw; });
        LocalNotifications::instance().dailyBonus();
        // The fake is not cleared between rounds, so a size of 1 also proves that a new reminder
        // replaces the earlier one under the same key.
        ASSERT_EQ(service.pending.size(), 1u) << "one reminder pending";
        const auto& n = service.pending.at(LocalNotifications::DAILY_BONUS);
        // After the wait the clock reads k:00 of the next day (plus the current second).
        const double at = c.hour * 3600 + c.minute * 60 + n.afterSeconds;
        EXPECT_EQ(at, (24 + 12 + c.draw) * 3600) << c.hour << ":" << c.minute;
        EXPECT_EQ(n.title, "Günlük Bonus");
        EXPECT_EQ(n.text, "Kestrova'da Günlük Bonus'un hazır. Hemen oyuna giriş yap, Çipini al!");
        EXPECT_EQ(n.action, "Hediye Çipi Al");
    }
}

TEST_F(DailyReminderTest, NothingWithoutDeviceServices) {
    // Takes away the device that the fixture's constructor had set; the reminder service itself is
    // still in place.
    DeviceUtils::instance().reset();
    LocalNotifications::instance().dailyBonus();
    EXPECT_TRUE(service.pending.empty());
}

TEST_F(AccountModelTest, PushStartsOnlyWhereTheServiceIsThere) {
    struct Case {
        bool supported, available, starts;
    };
    for (const Case& c : {Case{true, true, true}, {false, true, false}, {true, false, false}}) {
        platform::testing::FakePush service(loop);
        service.supported = c.supported;
        service.available = c.available;
        service.tokenAtStart = "t";
        // The service has to be mapped before the model is built from the injector. The model is
        // declared after the fake and is therefore destroyed first.
        net.injector.mapValue<platform::services::Push>(service);
        PushNotifications model(net.injector);
        model.init();
        pump();
        EXPECT_EQ(model.started(), c.starts);
        // The fake has a token ready in each case, so an empty one shows that the model never
        // started the service.
        EXPECT_EQ(model.token(), c.starts ? "t" : "");
        if (c.starts) {
            EXPECT_EQ(service.flag, true);
        }
    }
    // The fakes mapped in the loop were locals of its body and are gone by now, so the mapping
    // goes back to the fixture's own push before teardown.
    net.injector.mapValue<platform::services::Push>(push);
}

}  // namespace
}  // namespace okey
