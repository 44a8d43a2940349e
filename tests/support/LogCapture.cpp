/*
 * Swaps in a log sink that copies each line into a list, and puts the previous sink back once.
 */
#include "support/LogCapture.h"

#include <algorithm>

namespace okey::testsupport {

LogCapture::LogCapture()
    : previous_(
          platform::core::setLogSink([this](platform::core::LogLevel, std::string_view m) { lines.emplace_back(m); })) {
}

void LogCapture::stop() {
    // Keeps the destructor from replacing a sink installed after an earlier stop().
    if (!capturing_) return;
    capturing_ = false;
    platform::core::setLogSink(previous_);
}

bool LogCapture::contains(const std::string& part) const {
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(part) != l.npos; });
}

}  // namespace okey::testsupport
