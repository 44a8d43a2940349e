#pragma once
// A desktop stand-in for the Facebook service, driven by settings: a configured identity and
// friend list, a login outcome, answers after a delay.
#include <memory>

#include "platform/services/Facebook.h"
#include "platform/services/ServiceLoop.h"

namespace platform::services {

struct FacebookConfig {
    enum class Login { Succeeds, Cancelled, Fails };
    bool available = true;
    bool supported = true;
    bool validLoginAtStart = false;
    bool reportLoginAfterInit = true;  // a valid login found at init is reported as logged in
    Login login = Login::Succeeds;
    FacebookProfile profile;
    std::string profileError;  // not empty: the profile request fails with it
    std::vector<FacebookFriend> friends;
    std::string friendsError;
    double delayMs = 0;
};

class LinuxFacebook final : public Facebook {
public:
    LinuxFacebook(ServiceLoop& loop, FacebookConfig config);

    bool isAvailable() override { return config_.available; }
    ServiceFailure create() override { return {}; }
    bool supportsFacebook() override { return config_.supported; }
    ServiceFailure init(const std::string& appId) override;
    bool hasValidLogin() override { return loggedIn_; }
    ServiceFailure logAppEvent(const std::string& name) override;
    ServiceFailure login(const std::string& permissions) override;
    ServiceFailure logout() override;
    ServiceFailure requestProfile(std::function<void(const FacebookProfileResult&)> reply) override;
    ServiceFailure requestFriends(std::function<void(const FacebookFriendsResult&)> reply) override;

private:
    void later(std::function<void()> fn);

    ServiceLoop& loop_;
    FacebookConfig config_;
    bool loggedIn_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace platform::services
