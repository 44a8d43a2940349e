/*
 * Turns the command line into options or an error text, and maps a screen size and a maker text to
 * the scale factor and platform number. Nothing is kept between calls, so the functions can run in
 * any order. Parsing ends at the first argument it can't accept.
 */
#include "app/KestrovaMobile.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "constants/Constants.h"
#include "constants/Platforms.h"

namespace okey {

std::variant<KestrovaMobile::Options, std::string> KestrovaMobile::parseArgs(int argc, const char* const* argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Moves i onto the word it returns, so the loop's own step goes past it; after the last
        // argument it gives nullopt.
        auto value = [&](const char* what) -> std::optional<std::string> {
            if (i + 1 >= argc) return std::nullopt;
            (void)what;
            return std::string(argv[++i]);
        };
        if (arg == "--headless") {
            o.headless = true;
        } else if (arg == "--help" || arg == "-h") {
            o.help = true;
        } else if (arg == "--config") {
            auto v = value("FILE");
            if (!v || v->empty()) return std::string("--config needs a file");
            o.config = *v;
        } else if (arg == "--screenshot") {
            auto v = value("FILE");
            if (!v || v->empty()) return std::string("--screenshot needs a file");
            o.screenshot = *v;
        } else if (arg == "--exit-after") {
            auto v = value("SECONDS");
            double seconds = 0;
            if (!v) return std::string("--exit-after needs a number of seconds");
            const auto [end, ec] = std::from_chars(v->data(), v->data() + v->size(), seconds);
            // The whole word must be a number: "1.5s" stops at the s and is refused. from_chars
            // also reads "inf" and "nan", which the last two tests turn away.
            if (ec != std::errc() || end != v->data() + v->size() || !(seconds >= 0) || !std::isfinite(seconds))
                return "--exit-after needs a number of seconds, not " + *v;
            o.exitAfter = seconds;
        } else {
            return "unknown argument " + arg;
        }
    }
    return o;
}

int KestrovaMobile::scaleFactorFor(int screenWidth, int screenHeight) {
    // The smaller ratio fits the whole stage: a screen 320 wide gives at most 320 / 480, hence 1.
    const double ppu = std::min(screenWidth / static_cast<double>(Constants::STAGE_WIDTH),
                                screenHeight / static_cast<double>(Constants::STAGE_HEIGHT));
    return Constants::STAGE_WIDTH * ppu < Constants::STAGE_WIDTH ? 1 : 2;
}

int KestrovaMobile::platformFor(const std::string& deviceMaker) {
    return deviceMaker.find("iOS") != std::string::npos ? Platforms::IOS : Platforms::ANDROID;
}

}  // namespace okey
