#pragma once
// A scripted device: counts vibrations, keeps the idle mode, answers alerts as scripted by title
// (or when the test says), records opened URLs and the exit.
#include <deque>
#include <map>
#include <memory>
#include <optional>

#include "platform/services/Device.h"
#include "platform/services/ServiceLoop.h"
#include "platform/testing/FakeService.h"

namespace platform::testing {

class FakeDevice final : public services::Device, public FakeService {
public:
    explicit FakeDevice(services::ServiceLoop& loop) : loop_(loop) {}

    bool servicesSupported() override { return ask("servicesSupported", supported); }
    services::ServiceFailure vibrate() override {
        return run("vibrate", [&] { ++vibrations; });
    }
    services::ServiceFailure setIdleMode(services::IdleMode mode) override {
        return run("setIdleMode", [&] { idleMode = mode; });
    }
    services::ServiceFailure showAlert(const std::string& title, const std::string& message,
                                       const std::vector<std::string>& buttons,
                                       std::function<void(const std::string&)> reply) override;
    services::ServiceFailure openUrl(const std::string& url) override {
        return run("openUrl", [&] { openedUrls.push_back(url); });
    }
    services::ServiceFailure exitApp() override {
        return run("exitApp", [&] { exited = true; });
    }
    bool reachabilitySupported() override { return reachabilityService; }
    bool reachable() override { return reachableNow; }
    services::MemoryFigures memory() override { return figures; }

    // Script.
    bool supported = true;
    bool reachabilityService = true;
    bool reachableNow = true;
    std::map<std::string, std::string> alertAnswers;  // title -> label chosen at once
    services::MemoryFigures figures{64u << 20, 512u << 20};
    void setReachable(bool on);                  // raises the change notice on the loop when it changes
    bool answerAlert(const std::string& label);  // the oldest alert left open

    struct Alert {
        std::string title, message;
        std::vector<std::string> buttons;
    };
    // Record.
    int vibrations = 0;
    std::optional<services::IdleMode> idleMode;
    std::vector<Alert> alerts;
    std::vector<std::string> openedUrls;
    bool exited = false;
    std::size_t openAlerts() const { return open_.size(); }

private:
    services::ServiceLoop& loop_;
    std::deque<std::function<void(const std::string&)>> open_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace platform::testing
