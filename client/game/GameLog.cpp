/*
 * Builds one text line from level, class and message and hands it to the platform log at the
 * matching level.
 */
#include "game/GameLog.h"

#include <string>

#include "platform/core/Log.h"

namespace okey::gamelog {
namespace {

std::string line(std::string_view tag, std::string_view cls, std::string_view message) {
    std::string s;
    // The 4 covers the two characters before the class name and the two after it.
    s.reserve(tag.size() + cls.size() + message.size() + 4);
    s.append(tag).append(" [").append(cls).append("] ").append(message);
    return s;
}

}  // namespace

void warn(std::string_view cls, std::string_view message) {
    platform::core::log(platform::core::LogLevel::Warn, line("WARN", cls, message));
}

void error(std::string_view cls, std::string_view message) {
    platform::core::log(platform::core::LogLevel::Error, line("ERROR", cls, message));
}

}  // namespace okey::gamelog
