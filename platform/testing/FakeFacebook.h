/*
 * Holds the script and the record of a Facebook session in public fields. Availability questions
 * are answered at once through ask(), logins and logouts end in signals, and profile and friend
 * requests end in the caller's own reply function. A test can also raise login and logout reports
 * without any call having been made.
 */
#pragma once
// A scripted Facebook service. Reports and replies come on the loop.
#include <memory>

#include "platform/services/Facebook.h"
#include "platform/services/ServiceLoop.h"
#include "platform/testing/FakeService.h"

namespace platform::testing {

class FakeFacebook final : public services::Facebook, public FakeService {
public:
    // What login() leads to once it has been accepted; a call refused through failOn("login") does
    // not get as far as this choice.
    enum class Login { Succeeds, Cancelled, Fails, NoAnswer };

    explicit FakeFacebook(services::ServiceLoop& loop) : loop_(loop) {}

    bool isAvailable() override { return ask("isAvailable", available); }
    services::ServiceFailure create() override { return enter("create"); }
    bool supportsFacebook() override { return ask("supportsFacebook", supported); }
    services::ServiceFailure init(const std::string& appId) override;
    bool hasValidLogin() override { return ask("hasValidLogin", validLogin); }
    // The event name is part of the logged call, so called() and failOn() need the whole text: for
    // an event named start that is "logAppEvent start".
    services::ServiceFailure logAppEvent(const std::string& name) override { return enter("logAppEvent " + name); }
    services::ServiceFailure login(const std::string& permissions) override;
    services::ServiceFailure logout() override;
    services::ServiceFailure requestProfile(std::function<void(const services::FacebookProfileResult&)> reply) override;
    services::ServiceFailure requestFriends(std::function<void(const services::FacebookFriendsResult&)> reply) override;

    // Script.
    bool available = true;
    bool supported = true;
    // Set it before init() to script a session kept from an earlier run.
    bool validLogin = false;
    // Turn it off to have a valid login that init() does not announce; hasValidLogin() still says
    // yes.
    bool reportLoginAfterInit = true;
    Login loginOutcome = Login::Succeeds;
    services::FacebookProfile profile{"1000", "Test Kullanıcı", "male", "test@example.com"};
    std::string profileError;  // not empty: the request fails with it
    std::vector<services::FacebookFriend> friends;
    std::string friendsError;

    // Reports the service makes by itself.
    void reportLoggedIn();
    // Also clears validLogin when the notice is delivered, whereas reportLoggedIn() leaves that
    // flag alone.
    void reportLoggedOut();

    std::string appId, permissions;

private:
    // The posted functions capture this, so alive_, which this object holds, is passed along with
    // them.
    void post(std::function<void()> fn) { loop_.post(alive_, std::move(fn)); }

    services::ServiceLoop& loop_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace platform::testing
