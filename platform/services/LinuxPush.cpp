/*
 * Answers a start from the service loop, after the configured delay, with at most one signal.
 */
#include "platform/services/LinuxPush.h"

namespace platform::services {

ServiceFailure LinuxPush::start(const std::string&, const std::string&, bool) {
    // A configured failure wins over a token.
    if (!config_.failure.empty()) {
        // alive_ dies with this object, so the loop drops a timer that outlives it.
        loop_.postAfter(config_.delayMs, alive_, [this] { onRegistrationFailed.emit(config_.failure); });
    } else if (config_.token) {
        loop_.postAfter(config_.delayMs, alive_, [this] { onTokenRegistered.emit(*config_.token); });
    }
    return {};
}

}  // namespace platform::services
