/*
 * Boots the whole app up to its login screen and checks what the player sees and which view comes
 * next. A test first prepares the fakes (network, Facebook, host), then calls open(), because
 * start-up already reads them. After that it raises events on the bus, taps buttons or advances
 * time in frames or seconds, and reads display objects by name. The later tests follow the player
 * from the login to the rooms and back again after a logout.
 */
#include <gtest/gtest.h>

#include "support/AppE2EFixture.h"
#include "constants/AppStates.h"
#include "events/PostEvent.h"
#include "models/Experience.h"
#include "models/Facebook.h"
#include "models/RatingTracker.h"
#include "models/User.h"
#include "platform/display/Juggler.h"
#include "platform/display/MovieClip.h"
#include "platform/testing/FakeAppHost.h"
#include "platform/testing/FakeFacebook.h"
#include "platform/testing/FakePush.h"
#include "platform/ui/Theme.h"
#include "utils/BlacklistUtils.h"
#include "utils/DailyBonusUtils.h"
#include "utils/GiftingUtils.h"
#include "utils/LuckyBonusUtils.h"
#include "utils/SettingUtils.h"
#include "models/VersionTracker.h"
#include "views/login/VLogin.h"

namespace okey {
namespace {

// The app up to its login screen, on the scripted Facebook service.
class LoginScreenTest : public testing::AppE2EFixture {
protected:
    void SetUp() override {
        AppE2EFixture::SetUp();
        // Both counters are attached before open(), so the LOGIN_SHOWN raised during start-up is
        // counted as well.
        bus().listen(PostEvent::LOGIN_SHOWN, [this](platform::mvc::Event&) { ++loginShown; }).release();
        bus().listen(AppEvent::CAN_CONNECT, [this](platform::mvc::Event&) { ++canConnect; }).release();
    }

    // Must run once the fakes are set and before login is used. A failed ASSERT here returns from
    // this helper only, not from the calling test.
    void open() {
        startAndLoad();
        h.advanceFrames(3);
        login = std::dynamic_pointer_cast<VLogin>(ViewManager::instance().getView("login"));
        ASSERT_TRUE(login);
    }
    Facebook& fb() { return root->context()->injector().get<Facebook>(); }
    void raise(const char* type) {
        AppEvent e(type);
        bus().dispatch(e);
    }

    bool shown(const char* name) { return h.shown(h.find(name)); }
    // The group's visibility is checked first, so text left behind in a hidden field reads as no
    // message.
    std::string message() { return shown("loginMessageGroup") ? h.text(h.find("loginMessage")) : ""; }
    // The loader counts as running only if it is visible and also registered with the juggler,
    // which advances it; a visible clip outside the juggler would stand still.
    bool animating() {
        auto* clip = h.find("loginLoader");
        return h.shown(clip) && h.juggler().contains(*dynamic_cast<platform::display::MovieClip*>(clip));
    }

    std::shared_ptr<VLogin> login;
    int loginShown = 0, canConnect = 0;
};

TEST_F(LoginScreenTest, EachStateShowsItsTextButtonAndAnimation) {
    struct Case {
        int state;
        bool debugger;
        std::string text;
        bool facebook, guest, loader;
    };
    // The rows run in order on one and the same screen, and the order matters: state 6 expects the
    // text that state 3 left. State 5 appears twice because its guest button depends on
    // guestAllowed alone.
    const std::vector<Case> cases = {
        {0, false, "", true, false, false},
        {1, false, "Kimliğiniz doğrulanıyor...", false, false, true},
        {2, false, "Lütfen bekleyiniz...", false, false, true},
        {3, false, "Lütfen bekleyiniz...", false, false, true},
        {6, false, "Lütfen bekleyiniz...", false, false, true},  // the text of state 3 stays
        {7, false, "Lütfen bekleyiniz...", false, false, true},
        {4, false, "Bağlanılıyor...", false, false, true},
        {5, false, "Cihazınızın Facebook desteği yok.", false, false, false},
        {5, true, "Cihazınızın Facebook desteği yok.", false, true, false},
    };
    open();
    EXPECT_EQ(loginShown, 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        // The flag is set first so that showState already finds it when choosing the buttons.
        login->guestAllowed = c.debugger;
        login->showState(c.state);
        h.advanceFrames(1);
        EXPECT_EQ(message(), c.text);
        EXPECT_EQ(shown("facebookButton"), c.facebook);
        EXPECT_EQ(shown("guestButton"), c.guest);
        EXPECT_EQ(animating(), c.loader);
    }
}

TEST_F(LoginScreenTest, WithoutNetworkNothingStartsUntilItReturns) {
    // Set before open(), so that the very first network check fails and Facebook is not even asked
    // to initialise.
    device.reachableNow = false;
    open();
    EXPECT_EQ(message(), "İnternet bağlantınızı kontrol edin.");
    EXPECT_FALSE(shown("facebookButton"));
    EXPECT_FALSE(animating());
    EXPECT_FALSE(fb().initialized());
    EXPECT_TRUE(facebook.calls().empty());

    raise(AppEvent::NETWORK_RESTORED);  // never initialised: starts it
    h.advanceFrames(2);
    EXPECT_TRUE(fb().initialized());
    EXPECT_TRUE(shown("facebookButton"));

    raise(AppEvent::NETWORK_LOST);
    EXPECT_EQ(message(), "İnternet bağlantınızı kontrol edin.");
    EXPECT_FALSE(shown("facebookButton"));
    // Emptied so that the last check can prove that this second restoration makes no further
    // Facebook calls.
    facebook.clearCalls();
    raise(AppEvent::NETWORK_RESTORED);  // only shows the state again
    EXPECT_TRUE(shown("facebookButton"));
    EXPECT_TRUE(facebook.calls().empty());
}

TEST_F(LoginScreenTest, GuestSignInOnADebugRunWithoutFacebook) {
    facebook.available = false;
    // Facebook being unavailable leads to the unsupported message; the debugger flag is what adds
    // the guest button to it.
    host.debugger = true;
    open();
    EXPECT_EQ(message(), "Cihazınızın Facebook desteği yok.");
    ASSERT_TRUE(shown("guestButton"));
    raise(AppEvent::NETWORK_LOST);
    EXPECT_FALSE(shown("guestButton"));
    raise(AppEvent::NETWORK_RESTORED);  // Facebook never initialised: states 1 and 5 again
    ASSERT_TRUE(shown("guestButton"));
    h.advance(2.5);  // the network-lost overlay over the screen says so, then leaves
    ASSERT_TRUE(h.tap(*h.find("guestButton")));
    // The tap needs no Facebook answer: the request to connect has been raised as soon as the tap
    // returns.
    EXPECT_EQ(canConnect, 1);
    EXPECT_TRUE(fb().userInfoFetched());
    EXPECT_FALSE(UserInfo::fbId.empty());
    // The guest id is not known in advance, so the test checks only that one exists and that the
    // secret is the digest of that same id.
    EXPECT_EQ(UserInfo::secret, Facebook::digest(UserInfo::fbId));
}

TEST_F(LoginScreenTest, NoGuestButtonOutsideADebugRun) {
    // Without the debugger flag the same state offers neither button, so this screen gives the
    // player no way to sign in.
    facebook.available = false;
    open();
    EXPECT_EQ(message(), "Cihazınızın Facebook desteği yok.");
    EXPECT_FALSE(shown("guestButton"));
    EXPECT_FALSE(shown("facebookButton"));
}

TEST_F(LoginScreenTest, BackKeyAsksToLeave) {
    open();
    raise(AppEvent::PRESSED_BACK);
    h.advanceFrames(2);
    EXPECT_EQ(h.text(h.find("dialogTitle")), "Çıkış");
}

TEST_F(LoginScreenTest, StartUpRunsItsSixStepsThenOpensTheLogin) {
    // Set before open(), since start-up copies the host's version into APP_VERSION.
    host.version = "3.1.0";
    open();
    // The steps are not watched while they run. The checks read what they leave behind: the
    // version, the idle mode, the device helper, the push calls, the theme and the open login
    // view.
    EXPECT_EQ(AppConstants::APP_VERSION, "3.1.0");
    EXPECT_EQ(device.idleMode, platform::services::IdleMode::KeepAwake);
    EXPECT_TRUE(DeviceUtils::instance().fallbackPending());
    EXPECT_TRUE(DeviceUtils::instance().started());
    EXPECT_TRUE(push.calls().size() >= 1u);
    EXPECT_NE(platform::ui::Theme::current(), nullptr);
    EXPECT_TRUE(ViewManager::instance().isOpen("login"));
    EXPECT_TRUE(root->initialized());
}

TEST_F(LoginScreenTest, NetworkWatchRunsEveryTenSeconds) {
    open();
    // The half second puts the test safely between two checks. The network goes at about 10.5
    // seconds; at 15.5 no check has come yet, so the button is still there; at 21 the check at 20
    // has noticed. After the return, the check at 30 brings the button back before 31.
    h.advance(10.5);
    EXPECT_TRUE(shown("facebookButton"));
    device.reachableNow = false;
    h.advance(5);
    EXPECT_TRUE(shown("facebookButton"));
    h.advance(5.5);
    EXPECT_EQ(message(), "İnternet bağlantınızı kontrol edin.");
    device.reachableNow = true;
    h.advance(10);
    EXPECT_TRUE(shown("facebookButton"));
}

// After each authorisation: the footer, the daily popup when a bonus is due, then the rooms.
TEST_F(LoginScreenTest, AuthorisedPlayerGoesToTheLobby) {
    open();
    auto& views = ViewManager::instance();
    // Plain views stand in for the daily popup and the room list, so the test follows only which
    // one is open.
    views.mapViewClass<View>("daily");
    views.mapViewClass<View>("roomList");
    auto& user = root->context()->injector().get<User>();
    AppConstants::APP_VERSION = "1.0";
    UserInfo::platform = 2;
    // 1.0 is older than 1.1 on platform 2, so each authorisation raises one version alert and the
    // alerts count the runs.
    VersionTracker::instance().init(nlohmann::ordered_json{{"2", "1.1"}});
    auto authorise = [&] {
        PostEvent e(PostEvent::USER_AUTHORIZED);
        bus().dispatch(e);
        h.advanceFrames(2);
    };

    // A day other than 0 means that a bonus is due, and then the popup comes before the rooms.
    user.dailyDay = 3;
    user.appRating = 4;
    authorise();
    EXPECT_FALSE(views.isOpen("login"));
    EXPECT_TRUE(views.isOpen("footer"));
    EXPECT_TRUE(views.isOpen("daily"));
    // The rooms wait for the popup: they open only after closeView("daily") below.
    EXPECT_FALSE(views.isOpen("roomList"));
    EXPECT_EQ(device.alerts.size(), 1u) << "the version check";
    views.closeView("daily");
    h.advanceFrames(2);
    EXPECT_TRUE(views.isOpen("roomList"));
    // The rating set on the user before the authorisation has been handed on to the tracker.
    EXPECT_EQ(root->context()->injector().get<RatingTracker>().myRating(), 4);

    // Again after a restart: no daily bonus due this time, straight to the rooms.
    views.closeView("roomList");
    user.dailyDay = 0;
    authorise();
    EXPECT_TRUE(views.isOpen("roomList"));
    EXPECT_FALSE(views.isOpen("daily"));
    // The alerts were not cleared in between, so 2 is the total of both authorisations.
    EXPECT_EQ(device.alerts.size(), 2u);
}

TEST_F(LoginScreenTest, FacebookLogoutReturnsToTheLogin) {
    open();
    auto& views = ViewManager::instance();
    // The event alone stands for a finished sign-in; no Facebook login has taken place before the
    // logout.
    PostEvent e(PostEvent::USER_AUTHORIZED);
    bus().dispatch(e);
    h.advanceFrames(2);
    ASSERT_TRUE(views.isOpen("footer"));
    ASSERT_FALSE(views.isOpen("login"));
    fb().logout();
    // The logout takes effect over the next frames: the footer closes, the login opens again and
    // offers its Facebook button.
    h.advanceFrames(3);
    EXPECT_FALSE(views.isOpen("footer"));
    EXPECT_TRUE(views.isOpen("login"));
    EXPECT_EQ(fb().state(), AppStates::NOT_AUTHENTICATED);
    EXPECT_TRUE(shown("facebookButton"));
}

}  // namespace
}  // namespace okey
