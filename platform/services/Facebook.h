#pragma once
// The Facebook login and graph service. Login, logout and a login found after init report
// through the four signals; profile and friends answer through their replies.
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Signal.h"
#include "platform/services/ServiceError.h"

namespace platform::services {

struct FacebookProfile {
    std::string id, name, gender, email;
};
struct FacebookFriend {
    std::string id, name;
};
struct FacebookProfileResult {
    bool ok = false;
    std::vector<FacebookProfile> profiles;  // the own profile first
    std::string error;
};
struct FacebookFriendsResult {
    bool ok = false;
    std::vector<FacebookFriend> friends;
    std::string error;
};

class Facebook {
public:
    virtual ~Facebook() = default;

    virtual bool isAvailable() = 0;
    virtual ServiceFailure create() = 0;
    virtual bool supportsFacebook() = 0;
    virtual ServiceFailure init(const std::string& appId) = 0;
    virtual bool hasValidLogin() = 0;
    virtual ServiceFailure logAppEvent(const std::string& name) = 0;
    virtual ServiceFailure login(const std::string& permissions) = 0;
    virtual ServiceFailure logout() = 0;
    virtual ServiceFailure requestProfile(std::function<void(const FacebookProfileResult&)> reply) = 0;
    virtual ServiceFailure requestFriends(std::function<void(const FacebookFriendsResult&)> reply) = 0;

    core::Signal<> onLoggedIn;
    core::Signal<> onLoggedOut;
    core::Signal<> onLoginCancelled;
    core::Signal<> onLoginFailed;
};

}  // namespace platform::services
