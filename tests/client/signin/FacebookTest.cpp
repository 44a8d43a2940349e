/*
 * Drives the Facebook sign-in model against a scripted service and checks the states it publishes,
 * the player record it fills and the digest it derives. A test sets the service's answers first,
 * calls init() or login(), and drains the loop with pump() before it looks at the result. The
 * fixture's listeners collect the states and the "canConnect" count. Tests that map a service of
 * their own put the fixture's one back at the end, because theirs dies with its loop round.
 */
#include <gtest/gtest.h>

#include "SignInFixture.h"
#include "constants/AppStates.h"
#include "platform/services/Md5.h"

namespace okey {
namespace {

using platform::testing::FakeFacebook;
using testing::SignInFixture;

class FacebookTest : public SignInFixture {};

// One row per road through the sign-in, as the login screen sees it: every state assignment is
// one "startupProgress", and "canConnect" comes once the friends are answered.
TEST_F(FacebookTest, StateSequences) {
    struct Case {
        const char* name;
        bool available, supported, validLogin;
        FakeFacebook::Login outcome;
        bool pressButton;
        std::string friendsError;
        std::vector<int> states;
        int canConnect;
    };
    // In the first row init() gives 1 and, with no login, 0; the button then gives 4, 2, 3 and 6.
    // A friends error changes the last state from 6 to 7 but still lets the player connect, while
    // a cancelled or failed login falls from 4 back to 0.
    const std::vector<Case> cases = {
        {"no login, button", true, true, false, FakeFacebook::Login::Succeeds, true, "", {1, 0, 4, 2, 3, 6}, 1},
        {"valid login at start", true, true, true, FakeFacebook::Login::Succeeds, false, "", {1, 2, 3, 6}, 1},
        {"no native service", false, true, false, FakeFacebook::Login::Succeeds, true, "", {1, 5}, 0},
        {"no Facebook support", true, false, false, FakeFacebook::Login::Succeeds, true, "", {1, 5}, 0},
        {"cancelled", true, true, false, FakeFacebook::Login::Cancelled, true, "", {1, 0, 4, 0}, 0},
        {"failed", true, true, false, FakeFacebook::Login::Fails, true, "", {1, 0, 4, 0}, 0},
        {"friends fail", true, true, false, FakeFacebook::Login::Succeeds, true, "network", {1, 0, 4, 2, 3, 7}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::testing::FakeFacebook service(loop);
        service.available = c.available;
        service.supported = c.supported;
        service.validLogin = c.validLogin;
        service.loginOutcome = c.outcome;
        service.friends = {{"2001", "Ali Veli"}, {"2002", "Ayşe"}};
        service.friendsError = c.friendsError;
        // The model exists before the row's service is mapped, so the mapping has to reach a model
        // that is already built.
        Facebook model(net.injector);
        net.injector.mapValue<platform::services::Facebook>(service);
        // The recorders write to members shared by the rows and UserInfo is static, so what one
        // row leaves would show up in the next.
        states.clear();
        canConnect = 0;
        UserInfo::reset();
        // Points the state recorder at this row's model; otherwise it would read the injector's
        // own.
        watched = &model;

        model.init();
        pump();
        // The two unsupported rows ask for a press too, but they stand at 5, so login() is not
        // called there.
        if (c.pressButton && model.state() == AppStates::NOT_AUTHENTICATED) model.login();
        pump();
        EXPECT_EQ(states, c.states);
        EXPECT_EQ(canConnect, c.canConnect);
        EXPECT_EQ(model.userInfoFetched(), c.canConnect == 1);
        // Rows that stop at 5 never get as far as these service values, and permissions are asked
        // for when the button opens a login.
        if (c.outcome == FakeFacebook::Login::Succeeds && c.available && c.supported) {
            EXPECT_EQ(service.appId, "100000000000000");
            if (c.pressButton) {
                EXPECT_EQ(service.permissions, "email, user_birthday,user_friends");
            }
            EXPECT_EQ(UserInfo::friendMap.size(), c.friendsError.empty() ? 2u : 0u);
        }
        if (c.outcome != FakeFacebook::Login::Succeeds) {
            EXPECT_FALSE(model.loggedIn());
        }
    }
    // The last row's model and service are destroyed by now, so neither may stay reachable through
    // the fixture.
    watched = nullptr;
    net.injector.mapValue<platform::services::Facebook>(facebook);
}

TEST_F(FacebookTest, ProfileFillsThePlayerRecord) {
    struct Case {
        std::string name, userName;
    };
    // The short name is the first word plus the initial of the last: "Ayşe Nur Kaya" drops the
    // middle name. "Ö" takes two bytes in UTF-8, so the initial has to be cut by character. A
    // single word or an empty name stays as it is.
    for (const Case& c :
         std::vector<Case>{{"Ayşe Nur Kaya", "Ayşe K."}, {"Ahmet Özdemir", "Ahmet Ö."}, {"Cher", "Cher"}, {"", ""}}) {
        SCOPED_TRACE(c.name);
        platform::testing::FakeFacebook service(loop);
        service.profile = {"1000", c.name, "female", "a@b.c"};
        net.injector.mapValue<platform::services::Facebook>(service);
        Facebook model(net.injector);
        model.init();
        model.login();
        pump();
        EXPECT_EQ(UserInfo::userName, c.userName);
        EXPECT_EQ(UserInfo::fullName, c.name);
        EXPECT_EQ(UserInfo::fbId, "1000");
        EXPECT_EQ(UserInfo::gender, "female");
        EXPECT_EQ(UserInfo::email, "a@b.c");
        EXPECT_EQ(UserInfo::authMethod, 0);
        EXPECT_TRUE(UserInfo::profileUpdated);
        EXPECT_EQ(UserInfo::myFBProfile.at("name"), c.name);
        // The digest: MD5 of secret, id and secret again.
        EXPECT_EQ(UserInfo::secret, platform::services::md5Hex("0123456789abcdef0123456789abcdef1000"
                                                               "0123456789abcdef0123456789abcdef"));
    }
    net.injector.mapValue<platform::services::Facebook>(facebook);
}

TEST_F(FacebookTest, DigestAndTesterFlag) {
    const std::map<std::string, std::string> env = {{"KESTROVA_SERVER", "127.0.0.1:1"},
                                                    {"KESTROVA_APP_SECRET", "0123456789abcdef0123456789abcdef"},
                                                    {"KESTROVA_FACEBOOK_TESTER_UIDS", "77, 1000"}};
    // The digest below mixes in the secret loaded here, so loading comes first.
    ASSERT_EQ(AppConstants::load({}, {},
                                 [env](const std::string& k) -> std::optional<std::string> {
                                     auto it = env.find(k);
                                     return it == env.end() ? std::nullopt : std::optional(it->second);
                                 }),
              "");
    // A fixed vector, so a change of the mixing order shows.
    EXPECT_EQ(Facebook::digest("1"), "61aae6ed7d8c878d07d171c8aa2e17ce");
    // The tester list "77, 1000" is compared by whole id, with the space after the comma ignored:
    // 100 is a prefix of 1000 and still no tester.
    for (const auto& [id, tester] :
         std::vector<std::pair<std::string, bool>>{{"1000", true}, {"77", true}, {"100", false}}) {
        UserInfo::fbId = id;
        // Reads the id just stored in UserInfo and sets both the flag and the secret from it.
        Facebook::completeIdentity();
        EXPECT_EQ(UserInfo::isTester, tester) << id;
        EXPECT_EQ(UserInfo::secret, Facebook::digest(id));
    }
}

TEST_F(FacebookTest, SecondInitOnlyRechecksTheLogin) {
    fb().init();
    pump();
    ASSERT_EQ(states, (std::vector<int>{1, 0}));
    // Emptied so that the list below holds the second init() alone. That call adds a single 0,
    // without going through 1 again.
    facebook.clearCalls();
    fb().init();
    EXPECT_EQ(states, (std::vector<int>{1, 0, 0}));
    EXPECT_EQ(facebook.calls(), std::vector<std::string>{"hasValidLogin"});
    EXPECT_TRUE(logged("ERROR [Facebook] Already initialized."));
}

TEST_F(FacebookTest, FailedProfileBringsTheButtonBack) {
    facebook.profileError = "expired";
    fb().init();
    fb().login();
    pump();
    // The profile fails in state 2, so the friends step, 3, is never entered and the player can
    // press the button again.
    EXPECT_EQ(states, (std::vector<int>{1, 0, 4, 2, 0}));
    EXPECT_EQ(canConnect, 0);
    EXPECT_FALSE(fb().userInfoFetched());
    EXPECT_TRUE(logged("ERROR [Facebook] profile failed:expired"));
}

TEST_F(FacebookTest, ButtonWithAValidLoginReadsTheProfileAtOnce) {
    facebook.validLogin = true;
    facebook.reportLoginAfterInit = false;
    fb().init();
    pump();
    fb().login();
    pump();
    // There is no 4 here: with a login already valid, login() has none to open and goes on to the
    // profile in state 2.
    EXPECT_EQ(states, (std::vector<int>{1, 2, 3, 6}));
    EXPECT_EQ(canConnect, 1);
}

}  // namespace
}  // namespace okey
