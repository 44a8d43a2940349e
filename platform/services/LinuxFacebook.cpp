#include "platform/services/LinuxFacebook.h"

#include "platform/core/Log.h"

namespace platform::services {

LinuxFacebook::LinuxFacebook(ServiceLoop& loop, FacebookConfig config)
    : loop_(loop), config_(std::move(config)), loggedIn_(config_.validLoginAtStart) {}

void LinuxFacebook::later(std::function<void()> fn) {
    loop_.postAfter(config_.delayMs, alive_, std::move(fn));
}

void LinuxFacebook::init(const std::string&) {
    if (loggedIn_ && config_.reportLoginAfterInit) later([this] { onLoggedIn.emit(); });
}

void LinuxFacebook::logAppEvent(const std::string& name) {
    core::logInfo("Facebook app event: " + name);
}

void LinuxFacebook::login(const std::string&) {
    later([this] {
        switch (config_.login) {
        case FacebookConfig::Login::Succeeds:
            loggedIn_ = true;
            onLoggedIn.emit();
            break;
        case FacebookConfig::Login::Cancelled:
            onLoginCancelled.emit();
            break;
        case FacebookConfig::Login::Fails:
            onLoginFailed.emit();
            break;
        }
    });
}

void LinuxFacebook::logout() {
    later([this] {
        loggedIn_ = false;
        onLoggedOut.emit();
    });
}

void LinuxFacebook::requestProfile(std::function<void(const FacebookProfileResult&)> reply) {
    later([this, reply = std::move(reply)] {
        FacebookProfileResult r;
        if (!loggedIn_) r.error = "Not logged in";
        else if (!config_.profileError.empty()) r.error = config_.profileError;
        else r = {true, {config_.profile}, {}};
        reply(r);
    });
}

void LinuxFacebook::requestFriends(std::function<void(const FacebookFriendsResult&)> reply) {
    later([this, reply = std::move(reply)] {
        FacebookFriendsResult r;
        if (!loggedIn_) r.error = "Not logged in";
        else if (!config_.friendsError.empty()) r.error = config_.friendsError;
        else r = {true, config_.friends, {}};
        reply(r);
    });
}

}  // namespace platform::services
