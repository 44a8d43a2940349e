#include "platform/testing/FakeFacebook.h"

namespace platform::testing {

void FakeFacebook::init(const std::string& id) {
    enter("init");
    appId = id;
    if (validLogin && reportLoginAfterInit) reportLoggedIn();
}

void FakeFacebook::login(const std::string& perms) {
    enter("login");
    permissions = perms;
    switch (loginOutcome) {
    case Login::Succeeds:
        post([this] {
            validLogin = true;
            onLoggedIn.emit();
        });
        break;
    case Login::Cancelled:
        post([this] { onLoginCancelled.emit(); });
        break;
    case Login::Fails:
        post([this] { onLoginFailed.emit(); });
        break;
    case Login::NoAnswer:
        break;
    }
}

void FakeFacebook::logout() {
    enter("logout");
    reportLoggedOut();
}

void FakeFacebook::reportLoggedIn() {
    post([this] { onLoggedIn.emit(); });
}

void FakeFacebook::reportLoggedOut() {
    post([this] {
        validLogin = false;
        onLoggedOut.emit();
    });
}

void FakeFacebook::requestProfile(std::function<void(const services::FacebookProfileResult&)> reply) {
    enter("requestProfile");
    services::FacebookProfileResult r;
    if (profileError.empty()) r = {true, {profile}, {}};
    else r.error = profileError;
    post([reply = std::move(reply), r] { reply(r); });
}

void FakeFacebook::requestFriends(std::function<void(const services::FacebookFriendsResult&)> reply) {
    enter("requestFriends");
    services::FacebookFriendsResult r;
    if (friendsError.empty()) r = {true, friends, {}};
    else r.error = friendsError;
    post([reply = std::move(reply), r] { reply(r); });
}

}  // namespace platform::testing
