#include <gtest/gtest.h>

#include "SocialScreensFixture.h"
#include "platform/testing/FakeHttp.h"
#include "support/ShownWhole.h"
#include "views/friendnotif/VFriendNotif.h"
#include "ui/components/PlayerPicture.h"

namespace okey {
namespace {

using testing::SocialScreensFixture;

class FriendNotifTest : public SocialScreensFixture {
protected:
    void SetUp() override {
        SocialScreensFixture::SetUp();
        // The names expected for came-online pushes come from here: uid 2 must read as Bora and
        // uid 3 as Cem.
        roster({{"online", Json::array()},
                {"offline",
                 {{{"name", "Bora"}, {"uid", "2"}, {"chips", 5}, {"fType", 0}, {"lastSeen", "dün"}},
                  {{"name", "Cem"}, {"uid", "3"}, {"chips", 5}, {"fType", 0}, {"lastSeen", "dün"}}}}});
    }
    void TearDown() override {
        // The flag is static and outlives the test, so it is lowered here for the next one.
        UserInfo::gameIsActive = false;
        SocialScreensFixture::TearDown();
    }
    VFriendNotif& banner() { return view<VFriendNotif>(ViewKeys::FRIEND_NOTIF); }
    bool shown() { return open(ViewKeys::FRIEND_NOTIF); }
    // The fields are Json, not strings and ints, so that a test can also send a null, a fraction
    // or text where a number belongs.
    void feed(Json type, Json uid, Json name) {
        arrive({{"k", "aat"}, {"type", std::move(type)}, {"uid", std::move(uid)}, {"name", std::move(name)}});
        h.advanceFrames(1);
    }
    void cameOnline(const char* uid) {
        arrive({{"k", "cag"}, {"uid", uid}, {"status", 1}});
        h.advanceFrames(1);
    }
    // From the start of a slide-in to the end of its slide-out.
    static constexpr double WHOLE =
        VFriendNotif::SLIDE_IN_TIME + VFriendNotif::DELAY_CLOSE + VFriendNotif::SLIDE_OUT_TIME;
};

TEST_F(FriendNotifTest, ItemsShowOneAfterAnotherEachForItsWholeTime) {
    feed(2, "1", "Ali");
    cameOnline("2");
    feed(2, "3", "Cem");
    ASSERT_TRUE(shown());
    // Three items have come in: the first is on show and no longer counts as waiting.
    EXPECT_EQ(banner().waiting(), 2u);
    EXPECT_EQ(banner().message(), "Ali yeni oyun açtı.");
    EXPECT_EQ(banner().actionButton()->label(), "Katıl");
    EXPECT_TRUE(h.shown(banner().actionButton()));
    EXPECT_TRUE(banner().actionButton()->isEnabled());
    h.advance(VFriendNotif::SLIDE_IN_TIME + 0.01);
    EXPECT_NEAR(banner().banner()->y, 0, 0.01) << "down at the top edge";

    // Apart from the frames run by the pushes, the clock stands at WHOLE - 0.09 after this step
    // and at WHOLE + 0.06 after the next, on either side of the change of items.
    h.advance(WHOLE - VFriendNotif::SLIDE_IN_TIME - 0.1);
    EXPECT_EQ(banner().message(), "Ali yeni oyun açtı.") << "still sliding out";
    h.advance(0.15);
    EXPECT_EQ(banner().message(), "Bora online oldu.");
    EXPECT_FALSE(h.shown(banner().actionButton())) << "no button for a friend who came online";
    EXPECT_LT(banner().banner()->y, 0) << "sliding in again";
    h.advance(WHOLE);
    EXPECT_EQ(banner().message(), "Cem yeni oyun açtı.");
    // This time the queue is empty when the slide-out ends, so the view closes.
    h.advance(WHOLE + 0.1);
    EXPECT_FALSE(shown());

    feed(2, "1", "Ali");  // a later item opens it again
    EXPECT_TRUE(shown());
    EXPECT_EQ(banner().waiting(), 0u);
}

TEST_F(FriendNotifTest, CloseBringsTheNextAndKatilJoinsTheFriendsTable) {
    feed(2, "1", "Ali");
    feed(2, "3", "Cem");
    cameOnline("2");
    h.advance(VFriendNotif::SLIDE_IN_TIME + 1);
    ASSERT_TRUE(h.tap(*banner().closeButton()));
    // Closing starts the slide-out at once, so the next item is due after that time alone; the
    // 0.02 steps just past the change.
    h.advance(VFriendNotif::SLIDE_OUT_TIME + 0.02);
    EXPECT_EQ(banner().message(), "Cem yeni oyun açtı.");
    EXPECT_TRUE(sent("aad").empty()) << "closing joins nothing";

    h.advance(VFriendNotif::SLIDE_IN_TIME);
    ASSERT_TRUE(h.tap(*banner().actionButton()));
    (void)h.tap(*banner().actionButton());  // a second tap while it slides out joins nothing more
    ASSERT_EQ(sent("aad").size(), 1u);
    // The uid is that of the item on show, not of the first or last one pushed.
    EXPECT_EQ(fields(sent("aad")[0]), (Json{{"friendUid", "3"}}));
    h.advance(VFriendNotif::SLIDE_OUT_TIME + 0.02);
    EXPECT_EQ(banner().message(), "Bora online oldu.");
}

TEST_F(FriendNotifTest, KatilStaysDisabledForAnItemThatCameDuringAHand) {
    // The flag is raised before the push and lowered while the item still shows; a button that
    // followed the flag live would be enabled by the second check.
    UserInfo::gameIsActive = true;
    feed(2, "1", "Ali");
    h.advance(VFriendNotif::SLIDE_IN_TIME);
    EXPECT_TRUE(h.shown(banner().actionButton()));
    EXPECT_FALSE(banner().actionButton()->isEnabled());
    UserInfo::gameIsActive = false;
    h.advance(1);
    EXPECT_FALSE(banner().actionButton()->isEnabled());
    (void)h.tap(*banner().actionButton());
    EXPECT_TRUE(sent("aad").empty());
}

TEST_F(FriendNotifTest, ItemsThatAreNeverShownLeaveTheBannerAndItsQueueAlone) {
    feed(1, "1", "Ali");
    feed(7, "1", "Ali");
    EXPECT_FALSE(shown()) << "a streak or an unknown type shows nothing";

    cameOnline("2");
    cameOnline("3");
    feed(3, "1", "Ali");
    feed(0, "1", "Ali");
    feed(2, "1", "Ali");
    // Bora is on show, Cem and Ali's type 2 item wait, and types 3 and 0 have added nothing.
    EXPECT_EQ(banner().waiting(), 2u) << "the chest and the first game never reach the queue";
    EXPECT_EQ(banner().message(), "Bora online oldu.");
    h.advance(WHOLE + 0.02);
    EXPECT_EQ(banner().message(), "Cem online oldu.");
    h.advance(WHOLE + 0.02);
    EXPECT_EQ(banner().message(), "Ali yeni oyun açtı.");

    // A feed item of a type the banner does not show, if one reached it, closes it at once.
    FeedItem odd;
    // The pushes above are filtered before the queue, so this item is handed to the banner
    // directly. It waits behind Ali's and has its turn when that one ends.
    odd.type = FriendFeedTypes::STREAK;
    banner().addToQueue(odd);
    h.advance(WHOLE + 0.02);
    EXPECT_FALSE(shown());
}

TEST_F(FriendNotifTest, BadPushesAreDroppedAndLongNamesShownWhole) {
    feed("2", "1", "Ali");
    feed(2, nullptr, "Ali");
    feed(2.5, "1", "Ali");
    arrive({{"k", "aat"}, {"uid", "1"}});
    EXPECT_FALSE(shown()) << "a type that is no whole number, or no uid";

    feed(2, 98765432101234567LL, 12);
    ASSERT_TRUE(shown());
    EXPECT_EQ(banner().shown().uid, "98765432101234567");
    EXPECT_EQ(banner().message(), " yeni oyun açtı.") << "a name that is no text is empty";

    const std::string name = "Muhammed Mustafa Abdurrahman \xF0\x9F\x98\x80 Şükrüoğlu Karamehmetoğulları";
    feed(2, "1", name);
    h.advance(WHOLE + 0.02);
    EXPECT_TRUE(testsupport::shownWhole(h.find("friendNotifMessage"), name + " yeni oyun açtı."));

    // A friend who comes online with a name of many lines: one line, whole.
    roster({{"online", Json::array()},
            {"offline", {{{"name", name + "\nçok satırlı"}, {"uid", "4"}, {"chips", 5}, {"fType", 0}}}}});
    cameOnline("4");
    h.advance(WHOLE + 0.02);
    EXPECT_TRUE(testsupport::shownWhole(h.find("friendNotifMessage"), name + " çok satırlı online oldu."));
}

TEST_F(FriendNotifTest, ALatePictureOfThePreviousItemNeverReplacesTheCurrentOne) {
    platform::testing::FakeHttp http{loop};
    ImageCache::instance().setHttp(&http);
    feed(2, "1", "Ali");
    feed(2, "3", "Cem");
    h.advance(VFriendNotif::SLIDE_IN_TIME);
    ASSERT_TRUE(h.tap(*banner().closeButton()));
    h.advance(VFriendNotif::SLIDE_OUT_TIME + 0.02);
    ASSERT_EQ(banner().shown().uid, "3");
    auto pixels = [] {
        platform::display::Bitmap b(8, 8);
        for (auto& v : b.rgba) v = 200;
        return std::make_shared<const platform::display::Bitmap>(std::move(b));
    };
    auto* slot = h.find<PlayerPicture>("friendNotifPicture");
    ASSERT_NE(slot, nullptr);
    ImageCache::instance().emptyLoaderQueue("1", pixels());
    EXPECT_FALSE(slot->hasPicture()) << "Ali's picture came too late";
    ImageCache::instance().emptyLoaderQueue("3", pixels());
    EXPECT_TRUE(slot->hasPicture());
    ImageCache::instance().setHttp(nullptr);
}

}  // namespace
}  // namespace okey
