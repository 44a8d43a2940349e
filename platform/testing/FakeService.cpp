/*
 * Logs calls by name and refuses those a test has marked.
 */
#include "platform/testing/FakeService.h"

#include <algorithm>

namespace platform::testing {

bool FakeService::called(const std::string& call) const {
    return std::find(calls_.begin(), calls_.end(), call) != calls_.end();
}

services::ServiceFailure FakeService::enter(const std::string& call) {
    // Logged before the check, so called() is true for refused calls too.
    calls_.push_back(call);
    if (failing_.contains(call)) return services::ServiceError("scripted failure of " + call);
    return std::nullopt;
}

}  // namespace platform::testing
