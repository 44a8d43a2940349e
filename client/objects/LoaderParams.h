#pragma once
// One opening of the loading overlay.
#include <any>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace okey {

struct LoaderParams {
    explicit LoaderParams(std::string message = {}) : message(std::move(message)) {}

    std::string message;
    int autoCloseDelay = 0;  // whole seconds; 0 never closes by itself
    // Run when the overlay leaves the display, with autoCloseParams.
    std::function<void(const std::vector<std::any>&)> autoCloseHandler;
    std::vector<std::any> autoCloseParams;
};

}  // namespace okey
