/*
 * Plays the login service from settings, with loggedIn_ as the state the calls share. Apart from
 * logAppEvent(), which only logs, requests return success at once and do their work in a closure
 * handed to later(). State is read and changed when that closure runs, so hasValidLogin() still
 * gives the old answer right after login() or logout().
 */
#include "platform/services/LinuxFacebook.h"

#include "platform/core/Log.h"

namespace platform::services {

LinuxFacebook::LinuxFacebook(ServiceLoop& loop, FacebookConfig config)
    : loop_(loop), config_(std::move(config)), loggedIn_(config_.validLoginAtStart) {}

void LinuxFacebook::later(std::function<void()> fn) { loop_.postAfter(config_.delayMs, alive_, std::move(fn)); }

ServiceFailure LinuxFacebook::init(const std::string&) {
    // A login valid from the start is announced here, not in the constructor, so listeners can
    // connect before init().
    if (loggedIn_ && config_.reportLoginAfterInit) later([this] { onLoggedIn.emit(); });
    return {};
}

ServiceFailure LinuxFacebook::logAppEvent(const std::string& name) {
    core::logInfo("Facebook app event: " + name);
    return {};
}

ServiceFailure LinuxFacebook::login(const std::string&) {
    later([this] {
        switch (config_.login) {
            case FacebookConfig::Login::Succeeds:
                // Set before the signal, so a listener may request the profile straight away. A
                // cancelled or failed login leaves the flag as it was.
                loggedIn_ = true;
                onLoggedIn.emit();
                break;
            case FacebookConfig::Login::Cancelled: onLoginCancelled.emit(); break;
            case FacebookConfig::Login::Fails: onLoginFailed.emit(); break;
        }
    });
    return {};
}

ServiceFailure LinuxFacebook::logout() {
    later([this] {
        loggedIn_ = false;
        onLoggedOut.emit();
    });
    return {};
}

ServiceFailure LinuxFacebook::requestProfile(std::function<void(const FacebookProfileResult&)> reply) {
    later([this, reply = std::move(reply)] {
        FacebookProfileResult r;
        // Checked when the answer is due: a logout carried out in the meantime makes the request
        // fail. A missing login takes precedence over a configured error.
        if (!loggedIn_) r.error = "Not logged in";
        else if (!config_.profileError.empty()) r.error = config_.profileError;
        else r = {true, {config_.profile}, {}};
        reply(r);
    });
    return {};
}

ServiceFailure LinuxFacebook::requestFriends(std::function<void(const FacebookFriendsResult&)> reply) {
    later([this, reply = std::move(reply)] {
        FacebookFriendsResult r;
        if (!loggedIn_) r.error = "Not logged in";
        else if (!config_.friendsError.empty()) r.error = config_.friendsError;
        else r = {true, config_.friends, {}};
        reply(r);
    });
    return {};
}

}  // namespace platform::services
