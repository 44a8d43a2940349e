#pragma once
// The Facebook sign-in: a small state machine over the Facebook service that reads the player's
// profile and friends into UserInfo, computes the authorisation digest and raises "canConnect".
// Every assignment of the state raises "startupProgress".
#include <string>
#include <vector>

#include "platform/core/Signal.h"
#include "platform/mvc/Injector.h"
#include "utils/log/RLogger.h"

namespace platform::services {
class Facebook;
struct FacebookProfileResult;
struct FacebookFriendsResult;
}  // namespace platform::services

namespace okey {

class Facebook {
public:
    static constexpr const char* READ_PERMISSIONS = "email, user_birthday,user_friends";
    static constexpr const char* ACTIVATE_APP_EVENT = "fb_mobile_activate_app";

    explicit Facebook(platform::mvc::Injector& injector) : injector_(injector) {}

    void init();
    void login();
    void logout();
    // The server refused the sign-in: back to the Facebook button, so the player can try again.
    void signInRefused() { setState(0); }

    int state() const { return state_; }
    bool loggedIn() const { return loggedIn_; }
    bool userInfoFetched() const { return userInfoFetched_; }
    void setUserInfoFetched(bool v) { userInfoFetched_ = v; }
    bool initialized() const { return initialized_; }

    // Build settings: the application id and the testers' ids (comma-separated setting).
    static std::string appId();
    static std::vector<std::string> testerUids();
    // MD5 of secret + id + secret, lower-case hex.
    static std::string digest(const std::string& fbId);
    // The digest and the tester flag for the id now in UserInfo.
    static void completeIdentity();

private:
    void setState(int state);
    void readProfile();
    void readFriends();
    void onProfile(const platform::services::FacebookProfileResult& result);
    void onFriends(const platform::services::FacebookFriendsResult& result);
    void onLoggedIn();
    void onLoginEnded(const char* why);
    void onLoggedOut();
    platform::services::Facebook* service() const;
    void raise(const char* type);

    static inline const RLogger logger{"Facebook"};
    platform::mvc::Injector& injector_;
    platform::core::ConnectionBag reports_;
    int state_ = 0;
    bool loggedIn_ = false;
    bool userInfoFetched_ = false;
    bool initialized_ = false;
};

}  // namespace okey
