#pragma once
// A desktop stand-in for the push service: a configured token after a delay, a failure, or never.
#include <memory>
#include <optional>

#include "platform/services/Push.h"
#include "platform/services/ServiceLoop.h"

namespace platform::services {

struct PushConfig {
    bool supported = true;
    bool available = true;
    std::optional<std::string> token;  // none: the service never reports one
    std::string failure;               // not empty: registration fails with it instead
    double delayMs = 0;
};

class LinuxPush final : public Push {
public:
    LinuxPush(ServiceLoop& loop, PushConfig config) : loop_(loop), config_(std::move(config)) {}

    bool isSupported() override { return config_.supported; }
    bool isAvailable() override { return config_.available; }
    ServiceFailure start(const std::string& appId, const std::string& senderId, bool flag) override;

private:
    ServiceLoop& loop_;
    PushConfig config_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace platform::services
