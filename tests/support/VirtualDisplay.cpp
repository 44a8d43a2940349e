/*
 * Runs Xvfb and xdotool through the shell. The constructor starts the server in the background,
 * learns its display number from a file and builds the environment string that later commands
 * export. A start that fails leaves up_ false. The mouse calls need the window id that
 * findWindow() stores, and return false until there is one.
 */
#include "support/VirtualDisplay.h"

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <thread>

namespace okey::testsupport {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

int sh(const std::string& cmd) {
    const int status = std::system(cmd.c_str());
    // A shell that ended by a signal gives -1, so it can't pass for success.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The first line a command prints.
std::string firstLine(const std::string& cmd) {
    std::unique_ptr<FILE, int (*)(FILE*)> p(::popen(cmd.c_str(), "r"), ::pclose);
    if (!p) return {};
    std::string line;
    for (int c = std::fgetc(p.get()); c != EOF && c != '\n'; c = std::fgetc(p.get()))
        line.push_back(static_cast<char>(c));
    return line;
}

}  // namespace

bool VirtualDisplay::toolsPresent() {
    return sh("command -v Xvfb >/dev/null 2>&1 && command -v xdotool >/dev/null 2>&1") == 0;
}

VirtualDisplay::VirtualDisplay(const fs::path& dir, const std::string& leakSuppressions) : pidFile_(dir / "xvfb.pid") {
    // The server picks a free display number and writes it: a machine shared by several runs
    // never hands one run's windows to another.
    const fs::path number = dir / "display";
    // The status tested is that of the echo, so a server that fails to start shows only in the
    // waits below.
    if (sh("Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>'" + number.string() +
           "' >/dev/null 2>&1 & echo $! > '" + pidFile_.string() + "'") != 0)
        return;
    for (int i = 0; i < 200 && display_.empty(); ++i) {
        std::ifstream in(number);
        std::string line;
        // A line that ends at end of file has no newline yet and may be half a number: "1" of
        // "12". It is read again after the pause.
        if (std::getline(in, line) && !in.eof() && !line.empty()) display_ = ":" + line;
        else std::this_thread::sleep_for(50ms);
    }
    if (display_.empty()) return;
    const fs::path suppressions = dir / "lsan.supp";
    std::ofstream(suppressions) << leakSuppressions;
    env_ = "DISPLAY=" + display_ + " SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy LSAN_OPTIONS=suppressions='" +
           suppressions.string() + "'";
    // The number alone is not enough: up_ waits until a client gets an answer. run() needs env_,
    // so that is set first.
    for (int i = 0; i < 100 && !up_; ++i) {
        up_ = run("xdotool getdisplaygeometry >/dev/null 2>&1") == 0;
        if (!up_) std::this_thread::sleep_for(50ms);
    }
}

VirtualDisplay::~VirtualDisplay() { sh("kill $(cat '" + pidFile_.string() + "') 2>/dev/null"); }

int VirtualDisplay::run(const std::string& command) const { return sh("export " + env_ + "; " + command); }

bool VirtualDisplay::findWindow(const std::string& title) {
    for (int i = 0; i < 100 && window_.empty(); ++i) {
        window_ = firstLine("export " + env_ + "; xdotool search --name '^" + title + "$' 2>/dev/null");
        if (window_.empty()) std::this_thread::sleep_for(100ms);
    }
    return !window_.empty();
}

bool VirtualDisplay::click(int x, int y) const {
    if (window_.empty()) return false;
    return run("xdotool mousemove --window " + window_ + " " + std::to_string(x) + " " + std::to_string(y) +
               " click 1 >/dev/null 2>&1") == 0;
}

bool VirtualDisplay::drag(int fromX, int fromY, int toX, int toY, int steps) const {
    if (window_.empty() || steps < 1) return false;
    // Press, moves and release form one xdotool command, with pauses that let the app see them
    // apart. Multiplying before dividing lands the last move exactly on the target: 0 to 100 in 8
    // steps goes 12, 25, 37 and so on to 100.
    std::string cmd = "xdotool mousemove --window " + window_ + " " + std::to_string(fromX) + " " +
                      std::to_string(fromY) + " sleep 0.1 mousedown 1 sleep 0.1";
    for (int i = 1; i <= steps; ++i)
        cmd += " mousemove --window " + window_ + " " + std::to_string(fromX + (toX - fromX) * i / steps) + " " +
               std::to_string(fromY + (toY - fromY) * i / steps) + " sleep 0.05";
    return run(cmd + " sleep 0.1 mouseup 1 >/dev/null 2>&1") == 0;
}

}  // namespace okey::testsupport
