/*
 * Turns the command line, the settings file and one environment variable into a server's Config.
 * parseArgs fills a local Config that starts from the defaults and hands it out only when every
 * check has passed. The secret is settled after all arguments are read, and a run without one is
 * refused.
 */
#include "Config.h"

#include <cstdlib>
#include <fstream>
#include <type_traits>

namespace okey::devserver {

namespace {

// Carriage return is stripped too, so a settings file with Windows line endings reads the same. A
// string of nothing but blanks must return early, because substr would throw on npos.
std::string trim(const std::string& s) {
    const auto b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) return {};
    const auto e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

// The whole string must be a number: for "12x" strtod stops at the x, so end is not at the
// terminator. An empty string would pass that test, hence its own check, and NaN fails out >= 0 as
// negatives do. The out value is written even on failure, so callers copy it only after true.
bool toDouble(const std::string& s, double& out) {
    char* end = nullptr;
    out = std::strtod(s.c_str(), &end);
    return !s.empty() && end && *end == '\0' && out >= 0;
}

}  // namespace

std::optional<std::string> settingFromFile(const std::string& path, const std::string& key) {
    std::ifstream in(path);
    if (!in) return std::nullopt;
    std::string line;
    while (std::getline(in, line)) {
        const auto t = trim(line);
        if (t.empty() || t[0] == '#') continue;
        // Only the first = splits, so "app_secret = a=b" yields "a=b". The first matching line
        // wins, and a key with nothing after the sign gives an empty string, not nullopt.
        const auto eq = t.find('=');
        if (eq == std::string::npos || trim(t.substr(0, eq)) != key) continue;
        return trim(t.substr(eq + 1));
    }
    return std::nullopt;
}

std::string usage() {
    return "usage: kestrova-server [--port N] [--bots K] [--seed S] [--think SECONDS]\n"
           "                       [--config FILE] [--host ADDRESS] [--fill SECONDS] [--turn SECONDS]\n"
           "                       [--keep SECONDS] [--next SECONDS] [--start SECONDS] [--daily-day N]\n"
           "                       [--max-connections N] [--sign-in-wait SECONDS] [--max-frame BYTES]\n"
           "                       [--no-daily-bonus] [--bots-never-finish] [--quiet]\n"
           "The application secret is app_secret of the client's settings file given with\n"
           "--config (e.g. config/kestrova.example.conf), or KESTROVA_APP_SECRET.\n"
           "The daily bonus: the first sign-in of a day moves each account's series on; --daily-day N\n"
           "offers day N at every sign-in, --no-daily-bonus none.\n";
}

ParsedArgs parseArgs(const std::vector<std::string>& args) {
    ParsedArgs out;
    Config c;
    std::string configFile;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--help" || a == "-h") {
            out.help = true;
            return out;
        }
        if (a == "--quiet") {
            c.quiet = true;
            continue;
        }
        if (a == "--bots-never-finish") {
            c.botsFinish = false;
            continue;
        }
        if (a == "--no-daily-bonus") {
            c.dailyDay = -1;
            continue;
        }
        if (i + 1 >= args.size()) {
            out.error = "missing value after " + a;
            return out;
        }
        const std::string& v = args[++i];
        double d = 0;
        auto seconds = [&](double& field) {
            if (!toDouble(v, d)) return false;
            field = d;
            return true;
        };
        bool ok = true;
        auto whole = [&](double max, auto& field) {
            // The max test comes before the cast, which keeps d within what uint64_t can hold. The
            // round trip then refuses fractions: 2.5 becomes 2 and differs.
            if (!toDouble(v, d) || d > max || d != static_cast<double>(static_cast<std::uint64_t>(d))) return false;
            field = static_cast<std::remove_reference_t<decltype(field)>>(d);
            return true;
        };
        // When a second test such as > 0 fails, the field already holds the refused number, but
        // the error return below never hands that Config out.
        if (a == "--port") ok = whole(65535, c.port);
        else if (a == "--bots") ok = whole(3, c.bots);
        else if (a == "--seed") ok = whole(9.0e15, c.seed);
        else if (a == "--think") ok = seconds(c.think);
        else if (a == "--fill") ok = seconds(c.fill);
        else if (a == "--turn") ok = seconds(c.turn);
        else if (a == "--keep") ok = seconds(c.keep);
        else if (a == "--next") ok = seconds(c.next);
        else if (a == "--start") ok = seconds(c.start);
        else if (a == "--daily-day") ok = whole(1000, c.dailyDay);
        else if (a == "--max-connections") ok = whole(100000, c.maxConnections) && c.maxConnections > 0;
        else if (a == "--sign-in-wait") ok = seconds(c.signInWait) && c.signInWait > 0;
        else if (a == "--max-frame") ok = whole(16 << 20, c.maxFrame) && c.maxFrame >= 1024;
        else if (a == "--host") c.host = v;
        else if (a == "--config") configFile = v;
        else {
            out.error = "unknown argument " + a;
            return out;
        }
        if (!ok) {
            out.error = std::string("bad value for ").append(a).append(": ").append(v);
            return out;
        }
    }
    // Read after the loop, so the place of --config among the arguments does not matter and, if it
    // is repeated, just the last file is opened.
    if (!configFile.empty()) {
        auto secret = settingFromFile(configFile, "app_secret");
        if (!secret) {
            out.error = "no app_secret in " + configFile;
            return out;
        }
        c.secret = *secret;
    }
    // A variable set to the empty string counts as unset and leaves the file's secret in place.
    if (const char* env = std::getenv("KESTROVA_APP_SECRET"); env && *env) c.secret = env;
    if (c.secret.empty()) {
        out.error = "no application secret: pass --config FILE or set KESTROVA_APP_SECRET";
        return out;
    }
    out.config = c;
    return out;
}

}  // namespace okey::devserver
