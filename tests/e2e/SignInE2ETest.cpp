// The whole sign-in in one process: the headless app with its context, the scripted Facebook
// service, and the scripted game server on 127.0.0.1 over a real socket.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "constants/AppStates.h"
#include "events/PostEvent.h"
#include "game/TileHelper.h"
#include "models/Experience.h"
#include "models/Facebook.h"
#include "models/User.h"
#include "platform/display/TextField.h"
#include "platform/sdl/HeadlessScreen.h"
#include "platform/services/Md5.h"
#include "platform/testing/FakeAppHost.h"
#include "platform/testing/FakeFacebook.h"
#include "platform/testing/FakePush.h"
#include "platform/ui/Button.h"
#include "platform/ui/Theme.h"
#include "support/AppE2EFixture.h"
#include "support/ScreenSettings.h"
#include "utils/BlacklistUtils.h"
#include "utils/DailyBonusUtils.h"
#include "utils/GiftingUtils.h"
#include "utils/LuckyBonusUtils.h"
#include "utils/SettingUtils.h"
#include "models/VersionTracker.h"

namespace okey {
namespace {

using namespace std::chrono_literals;
using Json = nlohmann::ordered_json;
using testsupport::FakeGameServer;

// Drives the sign-in from launch to its outcome and checks both what the client sent and what the
// player sees. A test first scripts the server's replies, then launches to the login screen, taps
// the Facebook button and pumps until the authorised count or a dialog title changes. The exchange
// runs oaa, then oab if the oaa reply carries result 1, then aaa, whose reply either lets the
// player into the lobby or raises a dialog. The picture tests reuse the launch alone, with a
// renderer attached, and need no script.
class SignInE2ETest : public testing::ServerE2EFixture {
protected:
    void SetUp() override {
        ServerE2EFixture::SetUp();
        // Set before launch so that the ids are there when the friends are read; they come back as
        // the roster of the authorise message, in this order.
        facebook.friends = {{"2001", "Ali"}, {"2002", "Ayşe"}};
    }

    // Launch to the login screen with its Facebook button.
    void launch() {
        // The assertion below makes this return void, and a failure there leaves only this helper:
        // the calling test carries on with its next line.
        startAndLoad();
        ASSERT_TRUE(waitForFacebookButton()) << h.dumpTree();
        EXPECT_EQ(AppConstants::APP_VERSION, "1.4.2");
    }

    void pressFacebook() { ASSERT_TRUE(h.tap(*facebookButton())); }

    // What the client sent, without the room list's requests that follow the sign-in.
    std::vector<Json> signInMessages() {
        std::vector<Json> out;
        // The room list's requests are not part of the scripts, and counting them would upset the
        // exact sizes and positions the tests check.
        for (const auto& m : server.receivedMessages())
            if (m.value("k", "") != "aai") out.push_back(m);
        return out;
    }

    // A hidden dialog reads as an empty title, so a non-empty one can serve as the condition for
    // waiting until a dialog is up. The message has no such check and is read only after that
    // wait.
    std::string dialogTitle() { return h.shown(h.find("dialogTitle")) ? h.text(h.find("dialogTitle")) : ""; }
    std::string dialogMessage() { return h.text(h.find("dialogMessage")); }

    // Only the result varies between tests. The chips and city here are the values the known
    // player's test later finds in the user model, and the versions equal the one that launch
    // checks.
    static Json authReply(int result) {
        return Json::parse(R"({"k": "aaa", "result": )" + std::to_string(result) + R"(,
            "rooms": [{"id": 1, "name": "Acemi"}], "userCount": 40,
            "status": {"chips": 2500, "status": 1}, "settings": 15, "cityId": 6,
            "daily": {"costs": [100], "perFriend": 10, "friendCount": 2, "day": 0},
            "lv": {"1": "1.4.2", "2": "1.4.2"}, "rating": -1})");
    }

    // The authorise message, field by field.
    static void expectAuthorize(const Json& m) {
        EXPECT_EQ(m["k"], "aaa");
        EXPECT_EQ(m["uniqueId"], platform::services::md5Hex("1001"));
        EXPECT_EQ(m["uid"], "1001");
        // The short form of the name: registration sends "Zeynep Nur Aydın" in full, while here
        // the middle name is dropped and the surname cut to its initial.
        EXPECT_EQ(m["name"], "Zeynep A.");
        EXPECT_EQ(m["secret"], platform::services::md5Hex(std::string(SECRET) + "1001" + SECRET));
        EXPECT_EQ(m["plat"], 2);
        EXPECT_EQ(m["avs"], "1.4.2");
        EXPECT_EQ(m["roster"], Json::array({"2001", "2002"}));
        EXPECT_TRUE(m["ts"].is_number_integer());
        // Eight fields are checked by value and ts by type alone, as it changes from run to run;
        // the count makes a tenth field fail too.
        EXPECT_EQ(m.size(), 9u) << m.dump();
    }
};

TEST_F(SignInE2ETest, KnownPlayerGoesStraightToAuthorisation) {
    server.expect("oaa").reply({{"k", "oaa"}, {"result", 0}}).expect("aaa").reply(authReply(0));
    launch();
    pressFacebook();
    ASSERT_TRUE(pumpUntil([this] { return authorized == 1; }));
    ASSERT_TRUE(server.verify());

    const auto sent = signInMessages();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0]["k"], "oaa");
    EXPECT_EQ(sent[0]["uid"], "1001");
    EXPECT_TRUE(sent[0]["ts"].is_number_integer());
    EXPECT_EQ(sent[0].size(), 3u) << sent[0].dump();
    expectAuthorize(sent[1]);

    // The reply's 2500 chips must reach both the injected user and the static UserInfo.
    auto& user = root->context()->injector().get<User>();
    EXPECT_EQ(user.chips(), 2500);
    EXPECT_EQ(UserInfo::myChips, 2500);
    EXPECT_EQ(user.cityId, 6);
    EXPECT_EQ(facebook.permissions, "email, user_birthday,user_friends");
    // The lobby takes over: the login screen is gone, the footer is up.
    h.advanceFrames(2);
    EXPECT_FALSE(ViewManager::instance().isOpen("login"));
    EXPECT_TRUE(ViewManager::instance().isOpen("footer"));
}

TEST_F(SignInE2ETest, NewPlayerRegistersFirst) {
    // Result 1 to oaa puts the oab registration before the authorisation. The last reply carries
    // 60 instead of 0, and that too must end in an authorised player.
    server.expect("oaa")
        .reply({{"k", "oaa"}, {"result", 1}})
        .expect("oab")
        .reply({{"k", "oab"}, {"result", 0}})
        .expect("aaa")
        .reply(authReply(60));
    launch();
    pressFacebook();
    ASSERT_TRUE(pumpUntil([this] { return authorized == 1; }));
    ASSERT_TRUE(server.verify());
    const auto sent = signInMessages();
    ASSERT_EQ(sent.size(), 3u);
    const Json& reg = sent[1];
    EXPECT_EQ(reg["k"], "oab");
    EXPECT_EQ(reg["uid"], "1001");
    EXPECT_EQ(reg["name"], "Zeynep Nur Aydın");
    EXPECT_EQ(reg["email"], "zeynep@example.com");
    EXPECT_EQ(reg["gender"], "female");
    EXPECT_EQ(reg["birthDate"], "");
    EXPECT_EQ(reg["insPlat"], 2);
    EXPECT_EQ(reg["ref"], "");
    EXPECT_TRUE(reg["ts"].is_number_integer());
    // Empty birthDate and ref are still sent as fields, so they count towards the nine.
    EXPECT_EQ(reg.size(), 9u) << reg.dump();
    expectAuthorize(sent[2]);
}

TEST_F(SignInE2ETest, BannedPlayerSeesWhyAndUntilWhen) {
    server.expect("oaa")
        .reply({{"k", "oaa"}, {"result", 0}})
        .expect("aaa")
        .reply({{"k", "aaa"}, {"result", 99}, {"till", "2030-05-17 21:30:00"}, {"status", {{"status", 80}}}});
    launch();
    pressFacebook();
    ASSERT_TRUE(pumpUntil([this] { return !dialogTitle().empty(); }));
    EXPECT_EQ(dialogTitle(), "Yasaklı");
    // The reply's 2030-05-17 21:30:00 is shown day first, with the seconds left off.
    EXPECT_EQ(dialogMessage(), "'Hile' Nedeniyle 17-05-2030 Saat 21:30 Tarihine Kadar Yasaklandınız.");
    EXPECT_TRUE(User::banned);
    EXPECT_EQ(authorized, 0);
    // A ban leaves the player on the login screen, with no authorisation counted.
    EXPECT_TRUE(ViewManager::instance().isOpen("login"));
}

TEST_F(SignInE2ETest, RefusedRegistrationAndAuthorisationShowTheirDialogs) {
    // The script ends at oab: a refused registration is not followed by an authorisation, and the
    // refusing result, 1002, appears in the dialog's message.
    server.expect("oaa").reply({{"k", "oaa"}, {"result", 1}}).expect("oab").reply({{"k", "oab"}, {"result", 1002}});
    launch();
    pressFacebook();
    ASSERT_TRUE(pumpUntil([this] { return !dialogTitle().empty(); }));
    EXPECT_EQ(dialogTitle(), "Kayıt Hatası");
    EXPECT_EQ(dialogMessage(), "Kayıt işleminiz tamamlanamadı. Hata kodu: 1002");
    ASSERT_TRUE(server.verify());
}

TEST_F(SignInE2ETest, RefusedAuthorisationBringsTheButtonBack) {
    server.expect("oaa").reply({{"k", "oaa"}, {"result", 0}}).expect("aaa").reply({{"k", "aaa"}, {"result", 1}});
    launch();
    pressFacebook();
    ASSERT_TRUE(pumpUntil([this] { return !dialogTitle().empty(); }));
    EXPECT_EQ(dialogTitle(), "Giriş Hatası");
    // The button must be visible again so that the player can retry without a restart.
    EXPECT_TRUE(h.shown(facebookButton()));
    EXPECT_EQ(authorized, 0);
}

// The login screen as the player first sees it, at the two common screen shapes whatever the
// tests' screen size, into the screenshot folder (see ScreenSettings.h).
class LoginScreenPicture : public SignInE2ETest {
protected:
    // The size is set before launch so that the screens are laid out for it, and the rasterizer
    // and renderer are in place before the first frame.
    void shoot(int width, int height) {
        h.setScreenSize(width, height);
        // Attached from the start, so the splash and the loading are drawn too.
        platform::sdl::HeadlessScreen screen(width, height);
        ASSERT_TRUE(screen.ok());
        platform::display::TextField::setTextRasterizer(screen.text());
        h.setRenderer(&screen.renderer());
        // Locals are destroyed in reverse order, so this one, declared after the screen, clears
        // both pointers while the screen still exists, also when an assertion returns early.
        struct Detach {  // before the screen goes, even when launching fails
            decltype(h)& harness;
            ~Detach() {
                harness.setRenderer(nullptr);
                platform::display::TextField::setTextRasterizer(nullptr);
            }
        } detach{h};
        launch();
        h.advanceFrames(2);
        const auto shot = h.capture();
        ASSERT_EQ(shot.width, width);
        // The splash covers the screen edge to edge: no black bands at the sides.
        for (int x : {2, width - 3}) {
            // Samples two pixels in from each edge at half height: columns 2 and 957 for a width
            // of 960. A black band would sum to 0 over the three colour channels.
            const auto* p = shot.pixel(x, height / 2);
            EXPECT_GT(p[0] + p[1] + p[2], 30) << "band at x " << x;
        }
        // The size in the name keeps the two tests from overwriting each other's picture.
        EXPECT_TRUE(platform::assets::savePng(
            shot, testsupport::screenshotPath("login_" + testsupport::ScreenSize{width, height}.text())));
    }
};

TEST_F(LoginScreenPicture, At960x640) { shoot(960, 640); }
TEST_F(LoginScreenPicture, At1136x640) { shoot(1136, 640); }

}  // namespace
}  // namespace okey
