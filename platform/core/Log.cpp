/*
 * Passes each log line to one replaceable sink shared by the whole process, at first standard
 * error.
 */
#include "platform/core/Log.h"

#include <cstdio>
#include <utility>

namespace platform::core {
namespace {

void stderrSink(LogLevel level, std::string_view message) {
    const char* tag = level == LogLevel::Error ? "ERROR" : level == LogLevel::Warn ? "WARN" : "INFO";
    std::fprintf(stderr, "%s %.*s\n", tag, static_cast<int>(message.size()), message.data());
}

LogSink& sink() {
    static LogSink s = stderrSink;
    return s;
}

}  // namespace

// An empty `s` restores the standard error sink, so log never calls an empty function, which would
// throw.
LogSink setLogSink(LogSink s) { return std::exchange(sink(), s ? std::move(s) : LogSink(stderrSink)); }

void log(LogLevel level, std::string_view message) { sink()(level, message); }

}  // namespace platform::core
