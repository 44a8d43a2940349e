#pragma once
// Keeps every platform log line (the app's own lines join the platform's log) while it lives, or
// until stop(); the sink it replaced comes back either way.
#include <string>
#include <vector>

#include "platform/core/Log.h"

namespace okey::testsupport {

class LogCapture {
public:
    LogCapture();
    ~LogCapture() { stop(); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // Gives the log back to the sink before; the lines kept so far stay.
    void stop();
    bool contains(const std::string& part) const;

    std::vector<std::string> lines;

private:
    platform::core::LogSink previous_;
    bool capturing_ = true;
};

}  // namespace okey::testsupport
