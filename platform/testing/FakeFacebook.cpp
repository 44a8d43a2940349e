/*
 * Plays Facebook login, logout and data requests from the fields a test sets. Accepted calls post
 * their answers to the loop, and validLogin is the state that ties them together: a login that
 * succeeds sets it, a logout clears it, and init() reads it to decide whether to report an
 * existing session.
 */
#include "platform/testing/FakeFacebook.h"

namespace platform::testing {

services::ServiceFailure FakeFacebook::init(const std::string& id) {
    if (auto failed = enter("init")) return failed;
    appId = id;
    if (validLogin && reportLoginAfterInit) reportLoggedIn();
    return {};
}

services::ServiceFailure FakeFacebook::login(const std::string& perms) {
    if (auto failed = enter("login")) return failed;
    permissions = perms;
    switch (loginOutcome) {
        case Login::Succeeds:
            // The flag changes together with the notice, so hasValidLogin() still gives the old
            // answer between login() and the loop's turn. A cancelled or failed login leaves the
            // flag as it was.
            post([this] {
                validLogin = true;
                onLoggedIn.emit();
            });
            break;
        case Login::Cancelled: post([this] { onLoginCancelled.emit(); }); break;
        case Login::Fails: post([this] { onLoginFailed.emit(); }); break;
        // The call is accepted but no signal follows, which lets a test hold a caller in its
        // waiting state.
        case Login::NoAnswer: break;
    }
    return {};
}

services::ServiceFailure FakeFacebook::logout() {
    if (auto failed = enter("logout")) return failed;
    reportLoggedOut();
    return {};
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

services::ServiceFailure FakeFacebook::requestProfile(
    std::function<void(const services::FacebookProfileResult&)> reply) {
    if (auto failed = enter("requestProfile")) return failed;
    services::FacebookProfileResult r;
    // The reply gets a copy built now; changing profile or profileError afterwards does not alter
    // an answer already posted.
    if (profileError.empty()) r = {true, {profile}, {}};
    else r.error = profileError;
    post([reply = std::move(reply), r] { reply(r); });
    return {};
}

services::ServiceFailure FakeFacebook::requestFriends(
    std::function<void(const services::FacebookFriendsResult&)> reply) {
    if (auto failed = enter("requestFriends")) return failed;
    services::FacebookFriendsResult r;
    if (friendsError.empty()) r = {true, friends, {}};
    else r.error = friendsError;
    post([reply = std::move(reply), r] { reply(r); });
    return {};
}

}  // namespace platform::testing
