/*
 * Takes the player from a Facebook login to the point where the game can connect, one service
 * answer at a time. init must succeed before login does anything; login then either opens the
 * Facebook dialog or, with a login still valid, goes straight to the profile. The profile fills
 * UserInfo and leads to the friends request, whose answer, good or bad, raises the event that
 * allows connecting. Failures before that point set the state back to not authenticated or to not
 * supported.
 */
#include "models/Facebook.h"

#include <algorithm>
#include <sstream>

#include "constants/AppConstants.h"
#include "constants/AppStates.h"
#include "constants/ViewKeys.h"
#include "events/AppEvent.h"
#include "models/UserInfo.h"
#include "platform/mvc/EventBus.h"
#include "platform/services/Facebook.h"
#include "platform/services/Md5.h"
#include "utils/UIUtils.h"
#include "utils/ViewManager.h"

namespace okey {

namespace fb = platform::services;

std::string Facebook::appId() { return AppConstants::FACEBOOK_APP_ID; }

std::vector<std::string> Facebook::testerUids() {
    std::vector<std::string> ids;
    std::stringstream all(AppConstants::setting("facebook_tester_uids"));
    for (std::string id; std::getline(all, id, ',');) {
        // Spaces around an id are cut and empty parts dropped, so "12, 34 ,," gives "12" and "34".
        // For a part of spaces only, the first erase clears it; the second search then finds
        // nothing, and its npos plus 1 wraps to 0, which is a valid position in an empty string.
        id.erase(0, id.find_first_not_of(' '));
        id.erase(id.find_last_not_of(' ') + 1);
        if (!id.empty()) ids.push_back(id);
    }
    return ids;
}

std::string Facebook::digest(const std::string& fbId) {
    return fb::md5Hex(AppConstants::APP_SECRET + fbId + AppConstants::APP_SECRET);
}

// Reads UserInfo::fbId, so the id must be set first. The tester flag is worked out anew each time
// and does not carry over from an earlier account.
void Facebook::completeIdentity() {
    UserInfo::secret = digest(UserInfo::fbId);
    const auto testers = testerUids();
    UserInfo::isTester = std::find(testers.begin(), testers.end(), UserInfo::fbId) != testers.end();
}

fb::Facebook* Facebook::service() const {
    return injector_.has<fb::Facebook>() ? &injector_.get<fb::Facebook>() : nullptr;
}

void Facebook::raise(const char* type) { injector_.get<platform::mvc::EventBus>().raise<AppEvent>(type); }

// The state is stored before the event is raised, so a listener that calls state() reads the new
// value.
void Facebook::setState(int state) {
    state_ = state;
    raise(AppEvent::STARTUP_PROGRESS);
}

void Facebook::init() {
    fb::Facebook* fbs = service();
    // A repeated call must not connect the handlers again, or each login would be handled twice.
    // It only resets the state when there is no valid login.
    if (initialized_) {
        logger.error("Already initialized.");
        if (!fbs->hasValidLogin()) setState(AppStates::NOT_AUTHENTICATED);
        return;
    }
    logger.warn("Initializing FacebookUtils.");
    setState(AppStates::CHECKING_FACEBOOK);
    // Returns with initialized_ still false, so login and logout do nothing and a later init tries
    // again.
    if (!fbs || !fbs->isAvailable()) {
        setState(AppStates::FACEBOOK_NOT_SUPPORTED);
        logger.error("The native Facebook service is not supported on this device.");
        return;
    }
    logger.warn("Initializing app " + appId());
    fbs->create();
    // Set before the support check, so a later init does not create the service a second time.
    initialized_ = true;
    if (!fbs->supportsFacebook()) {
        setState(AppStates::FACEBOOK_NOT_SUPPORTED);
        logger.error("Facebook is not supported!");
        return;
    }
    fbs->init(appId());
    reports_ += fbs->onLoggedIn.connect([this] { onLoggedIn(); });
    reports_ += fbs->onLoggedOut.connect([this] { onLoggedOut(); });
    reports_ += fbs->onLoginCancelled.connect([this] { onLoginEnded("onLoginCancelled"); });
    reports_ += fbs->onLoginFailed.connect([this] { onLoginEnded("onLoginFailed"); });
    // With a login still valid the state stays at CHECKING_FACEBOOK; the profile is read only when
    // login is called.
    if (fbs->hasValidLogin()) fbs->logAppEvent(ACTIVATE_APP_EVENT);
    else setState(AppStates::NOT_AUTHENTICATED);
}

void Facebook::login() {
    fb::Facebook* fbs = service();
    if (!fbs || !initialized_) return;
    if (!fbs->hasValidLogin()) {
        setState(AppStates::AUTHENTICATING);
        // The outcome comes through onLoggedIn or onLoginEnded, not from this call.
        fbs->login(READ_PERMISSIONS);
    } else {
        readProfile();
    }
}

void Facebook::logout() {
    // Only asks the service to log out; the state and the views change in onLoggedOut.
    if (fb::Facebook* fbs = service(); fbs && initialized_) fbs->logout();
}

void Facebook::onLoggedIn() {
    logger.warn("Logged In");
    loggedIn_ = true;
    readProfile();
}

void Facebook::onLoginEnded(const char* why) {
    logger.error(why);
    loggedIn_ = false;
    setState(AppStates::NOT_AUTHENTICATED);
}

void Facebook::onLoggedOut() {
    logger.error("onLoggedOut");
    loggedIn_ = false;
    setState(AppStates::NOT_AUTHENTICATED);
    auto& views = ViewManager::instance();
    views.closeView(ViewKeys::FOOTER);
    views.closeView(ViewKeys::ROOM_LIST);
    views.closeView(ViewKeys::SETTINGS);
    views.openView(ViewKeys::LOGIN);
}

void Facebook::readProfile() {
    logger.warn("Getting profile");
    setState(AppStates::GETTING_PROFILE);
    // The service is not checked for null here: login has already done so, and the other caller,
    // onLoggedIn, is a handler of the service itself.
    service()->requestProfile([this](const fb::FacebookProfileResult& r) { onProfile(r); });
}

void Facebook::onProfile(const fb::FacebookProfileResult& result) {
    // An answer marked ok but holding no profile also counts as a failure, because front() below
    // needs one.
    if (!result.ok || result.profiles.empty()) {
        logger.error("profile failed:" + (result.ok ? std::string("no profile in the answer") : result.error));
        // Back to the button: waiting on a request that already failed would spin for ever.
        setState(AppStates::NOT_AUTHENTICATED);
        return;
    }
    const fb::FacebookProfile& p = result.profiles.front();
    UserInfo::myFBProfile = {{"id", p.id}, {"name", p.name}, {"gender", p.gender}, {"email", p.email}};
    UserInfo::fbId = p.id;
    UserInfo::userName = UIUtils::removeSurname(p.name);
    UserInfo::fullName = p.name;
    UserInfo::gender = p.gender;
    UserInfo::authMethod = 0;
    UserInfo::email = p.email;
    UserInfo::profileUpdated = true;
    // Must come after fbId is assigned, since the digest and the tester check are made from it.
    completeIdentity();
    // Set before the friends are requested, so it stays true even if that request fails.
    userInfoFetched_ = true;
    readFriends();
}

void Facebook::readFriends() {
    logger.warn("Getting myFriends");
    setState(AppStates::GETTING_FRIENDS);
    service()->requestFriends([this](const fb::FacebookFriendsResult& r) { onFriends(r); });
}

void Facebook::onFriends(const fb::FacebookFriendsResult& result) {
    // Cleared before the result is checked, so a failed request leaves an empty map and not the
    // friends of an earlier sign-in.
    UserInfo::friendMap.clear();
    if (result.ok) {
        logger.warn("Friend info fetched.");
        for (const auto& f : result.friends) UserInfo::friendMap[f.id] = f.name;
        setState(AppStates::FRIENDS_FETCHED);
    } else {
        logger.error("friends request failed:" + result.error);
        setState(AppStates::FRIENDS_FAILED);
    }
    // Raised after success and failure alike, so a missing friend list does not keep the player
    // from connecting. The state is already set by then and tells listeners which of the two
    // happened.
    raise(AppEvent::CAN_CONNECT);
}

}  // namespace okey
