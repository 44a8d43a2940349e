/*
 * Answers alerts and reports reachability changes through the loop. An alert whose title is
 * scripted is answered by itself; another one keeps its reply in open_ until answerAlert() picks a
 * label.
 */
#include "platform/testing/FakeDevice.h"

namespace platform::testing {

services::ServiceFailure FakeDevice::showAlert(const std::string& title, const std::string& message,
                                               const std::vector<std::string>& buttons,
                                               std::function<void(const std::string&)> reply) {
    if (auto failed = enter("showAlert")) return failed;
    alerts.push_back({title, message, buttons});
    // A scripted alert does not enter open_, so answerAlert() cannot reach it and openAlerts()
    // does not count it.
    if (auto it = alertAnswers.find(title); it != alertAnswers.end()) {
        loop_.post(alive_, [reply = std::move(reply), label = it->second] { reply(label); });
        return {};
    }
    open_.push_back(std::move(reply));
    return {};
}

bool FakeDevice::answerAlert(const std::string& label) {
    if (open_.empty()) return false;
    auto reply = std::move(open_.front());
    open_.pop_front();
    loop_.post(alive_, [reply = std::move(reply), label] { reply(label); });
    return true;
}

void FakeDevice::setReachable(bool on) {
    if (on == reachableNow) return;
    // Changed before the notice is posted, so reachable() gives the new value at once.
    reachableNow = on;
    loop_.post(alive_, [this] { onReachabilityChanged.emit(); });
}

}  // namespace platform::testing
