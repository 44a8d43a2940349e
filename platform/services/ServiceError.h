#pragma once
// How a device service reports a failure (store set-up, vibration, local notifications, the
// rating kit, push, sign-in): as a value the call returns, never as an exception, so the client
// checks it and logs it where it stands. Our desktop stand-ins never fail; the fakes fail on
// demand. A query that fails reads as false.
#include <optional>
#include <stdexcept>

namespace platform::services {

struct ServiceError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// None when the call did what it was asked; else what went wrong.
using ServiceFailure = std::optional<ServiceError>;

}  // namespace platform::services
