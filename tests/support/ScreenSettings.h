#pragma once
// The screen size and the folder of the pictures that the tests write: by default the 960 x 640
// screen and the build's screenshots folder; KESTROVA_SCREEN_SIZE (e.g. "1136x640") and
// KESTROVA_SCREENSHOT_DIR in the environment choose others, so that one run can draw every
// screen at another size into its own folder.
#include <cstdlib>
#include <filesystem>
#include <string>

namespace okey::testsupport {

struct ScreenSize {
    int width = 960, height = 640;
    bool operator==(const ScreenSize&) const = default;
    std::string text() const { return std::to_string(width) + "x" + std::to_string(height); }
};

// "WxH" with both between 16 and 8192; anything else keeps the default.
inline ScreenSize parseScreenSize(const char* text) {
    ScreenSize out;
    if (!text) return out;
    char* end = nullptr;
    const long w = std::strtol(text, &end, 10);
    if (end == text || (*end != 'x' && *end != 'X')) return out;
    const char* rest = end + 1;
    const long h = std::strtol(rest, &end, 10);
    if (end == rest || *end != '\0') return out;
    if (w < 16 || h < 16 || w > 8192 || h > 8192) return out;
    return {static_cast<int>(w), static_cast<int>(h)};
}

inline ScreenSize screenSize() { return parseScreenSize(std::getenv("KESTROVA_SCREEN_SIZE")); }

inline std::filesystem::path screenshotDir() {
    const char* dir = std::getenv("KESTROVA_SCREENSHOT_DIR");
    std::filesystem::path out =
        dir && *dir ? std::filesystem::path(dir) : std::filesystem::path(KESTROVA_SCREENSHOT_DIR);
    std::error_code ignored;
    std::filesystem::create_directories(out, ignored);
    return out;
}

// The file for a picture named `name` (without ".png").
inline std::string screenshotPath(const std::string& name) { return (screenshotDir() / (name + ".png")).string(); }

}  // namespace okey::testsupport
