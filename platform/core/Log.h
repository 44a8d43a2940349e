#pragma once
// The platform's own log lines (file errors, back-end notices). The app may route them into its
// logger; by default they go to standard error.
#include <functional>
#include <string>
#include <string_view>

namespace platform::core {

enum class LogLevel { Info, Warn, Error };

using LogSink = std::function<void(LogLevel, std::string_view)>;

// Replaces the sink; returns the previous one so a test can restore it.
LogSink setLogSink(LogSink sink);
void log(LogLevel level, std::string_view message);

inline void logInfo(std::string_view m) { log(LogLevel::Info, m); }
inline void logWarn(std::string_view m) { log(LogLevel::Warn, m); }
inline void logError(std::string_view m) { log(LogLevel::Error, m); }

}  // namespace platform::core
