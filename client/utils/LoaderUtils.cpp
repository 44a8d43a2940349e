/*
 * Keeps one message per lock number and draws nothing.
 */
#include "utils/LoaderUtils.h"

namespace okey {

LoaderUtils& LoaderUtils::instance() {
    static LoaderUtils utils;
    return utils;
}

// The delays and the closed handler are ignored here. A second ask under the same lock replaces
// the first message.
void LoaderUtils::showLoaderWithin(int lock, double, const std::string& message, int,
                                   const std::function<void(const std::vector<std::any>&)>&,
                                   const std::vector<std::any>&) {
    asked_[lock] = message;
}

// Closing a lock that was never asked for does nothing.
void LoaderUtils::closeLoader(int lock) { asked_.erase(lock); }

void LoaderUtils::hideLoader() { asked_.clear(); }

const std::string* LoaderUtils::asked(int lock) const {
    const auto it = asked_.find(lock);
    return it == asked_.end() ? nullptr : &it->second;
}

}  // namespace okey
