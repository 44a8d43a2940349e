#pragma once
// The app's entry: reads the settings, detects the platform, picks the scale factor, queues the
// assets, creates the runtime with the root and runs the loop, windowed or headless.
#include <filesystem>
#include <optional>
#include <string>
#include <variant>

namespace okey {

class KestrovaMobile {
public:
    struct Options {
        std::filesystem::path config;
        bool headless = false;
        std::optional<double> exitAfter;  // seconds
        std::string screenshot;           // written at exit
        bool help = false;
    };

    static constexpr const char* USAGE =
        "usage: kestrova [--config FILE] [--headless] [--exit-after SECONDS] [--screenshot FILE]";

    // The options, or an error text.
    static std::variant<Options, std::string> parseArgs(int argc, const char* const* argv);

    // 1 when the fitted stage is narrower than 480 pixels, 2 otherwise.
    static int scaleFactorFor(int screenWidth, int screenHeight);
    // 1 (iOS) when the maker text contains "iOS", else 2 (Android).
    static int platformFor(const std::string& deviceMaker);

    // The whole run; the process's exit code.
    static int main(int argc, const char* const* argv);
};

}  // namespace okey
