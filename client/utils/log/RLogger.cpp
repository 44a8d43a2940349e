#include "utils/log/RLogger.h"

#include "platform/core/Log.h"
#include "utils/log/LogTracker.h"

namespace okey {

void RLogger::warn(std::string_view message) const {
    std::string line = "WARN [" + className_ + "] ";
    line += message;
    trace(line);
    LogTracker::instance().warn(std::move(line));
}

void RLogger::error(std::string_view message, bool forceReport) const {
    std::string line = "ERROR [" + className_ + "] ";
    line += message;
    // Printed first, because the line is moved into the tracker next.
    trace(line);
    LogTracker::instance().error(std::move(line));
    if (forceReport) LogTracker::instance().sendReport();
}

void RLogger::debug(std::string_view message) const {
    if (LogTracker::instance().forTesters()) warn(message);
}

void RLogger::trace(std::string_view message) { platform::core::logInfo(message); }

}  // namespace okey
