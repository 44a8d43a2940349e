#pragma once
// An X server of the test's own (Xvfb, 1280 x 800) and the mouse on a window in it through
// xdotool: the real window of an app, driven as a person would.
#include <filesystem>
#include <string>

namespace okey::testsupport {

class VirtualDisplay {
public:
    // Both Xvfb and xdotool on the path.
    static bool toolsPresent();

    // Starts the X server; `leakSuppressions` is handed to the apps run on it (their window
    // drivers load system libraries that keep allocations for the whole process).
    VirtualDisplay(const std::filesystem::path& dir, const std::string& leakSuppressions);
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    // The server answers.
    bool up() const { return up_; }
    // Variable settings that put a command on this display with SDL's window drivers.
    const std::string& env() const { return env_; }
    // A shell command (a whole command line) with env() exported; its exit status.
    int run(const std::string& command) const;

    // Finds the window of that exact title, waiting up to ten seconds.
    bool findWindow(const std::string& title);
    // In window pixels: a click, and a press, moves in `steps` and a release.
    bool click(int x, int y) const;
    bool drag(int fromX, int fromY, int toX, int toY, int steps = 8) const;

private:
    std::string display_;
    std::string env_;
    std::string window_;
    std::filesystem::path pidFile_;
    bool up_ = false;
};

}  // namespace okey::testsupport
