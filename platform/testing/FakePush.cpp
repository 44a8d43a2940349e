#include "platform/testing/FakePush.h"

namespace platform::testing {

void FakePush::start(const std::string& app, const std::string& sender, bool f) {
    enter("start");
    appId = app;
    senderId = sender;
    flag = f;
    if (!failureAtStart.empty())
        loop_.post(alive_, [this, e = failureAtStart] { onRegistrationFailed.emit(e); });
    else if (tokenAtStart)
        reportToken(*tokenAtStart);
}

void FakePush::reportToken(const std::string& token) {
    loop_.post(alive_, [this, token] { onTokenRegistered.emit(token); });
}

}  // namespace platform::testing
