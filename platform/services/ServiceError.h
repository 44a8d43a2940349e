#pragma once
// What a device service throws where the app catches and logs its failures (store set-up,
// vibration, local notifications, the rating kit). Our desktop stand-ins never throw; the fakes
// throw on demand.
#include <stdexcept>

namespace platform::services {

struct ServiceError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

}  // namespace platform::services
