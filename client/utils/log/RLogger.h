#pragma once
// A named logger; every class that logs keeps one, `logger`, made with its own name.
#include <string>
#include <string_view>
#include <utility>

namespace okey {

class RLogger {
public:
    explicit RLogger(std::string className) : className_(std::move(className)) {}

    void warn(std::string_view message) const;
    void error(std::string_view message, bool forceReport = false) const;
    // A warning for testers only; nothing for everyone else.
    void debug(std::string_view message) const;

    const std::string& className() const { return className_; }

    // The debug trace: the platform's debug output, not kept in the log, never shown to users.
    static void trace(std::string_view message);

private:
    std::string className_;
};

}  // namespace okey
