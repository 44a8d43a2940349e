#include "platform/testing/FakeService.h"

#include <algorithm>

namespace platform::testing {

bool FakeService::called(const std::string& call) const {
    return std::find(calls_.begin(), calls_.end(), call) != calls_.end();
}

void FakeService::enter(const std::string& call) {
    calls_.push_back(call);
    if (throwing_.contains(call)) throw services::ServiceError("scripted failure of " + call);
}

}  // namespace platform::testing
