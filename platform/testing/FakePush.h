#pragma once
// A scripted push service: a token at start, a failure, or nothing until the test reports one.
#include <memory>
#include <optional>

#include "platform/services/Push.h"
#include "platform/services/ServiceLoop.h"
#include "platform/testing/FakeService.h"

namespace platform::testing {

class FakePush final : public services::Push, public FakeService {
public:
    explicit FakePush(services::ServiceLoop& loop) : loop_(loop) {}

    bool isSupported() override { return ask("isSupported", supported); }
    bool isAvailable() override { return ask("isAvailable", available); }
    services::ServiceFailure start(const std::string& appId, const std::string& senderId, bool flag) override;

    bool supported = true;
    bool available = true;
    std::optional<std::string> tokenAtStart;  // none: no token until reportToken()
    std::string failureAtStart;               // not empty: registration fails with it

    void reportToken(const std::string& token);

    std::string appId, senderId;
    bool flag = false;

private:
    services::ServiceLoop& loop_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace platform::testing
