/*
 * Records the start arguments and posts the scripted registration result, if there is one.
 */
#include "platform/testing/FakePush.h"

namespace platform::testing {

services::ServiceFailure FakePush::start(const std::string& app, const std::string& sender, bool f) {
    if (auto failed = enter("start")) return failed;
    appId = app;
    senderId = sender;
    flag = f;
    // A failure wins when both are set; with neither, start() succeeds and no notice follows.
    if (!failureAtStart.empty()) loop_.post(alive_, [this, e = failureAtStart] { onRegistrationFailed.emit(e); });
    else if (tokenAtStart) reportToken(*tokenAtStart);
    return {};
}

void FakePush::reportToken(const std::string& token) {
    loop_.post(alive_, [this, token] { onTokenRegistered.emit(token); });
}

}  // namespace platform::testing
