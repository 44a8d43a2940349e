/*
 * Builds the application's settings from a key = value file and the environment, where the
 * environment wins. load() resets everything, reads the file, lays the environment over it, then
 * checks and copies the known keys into the static fields; the rest stay reachable through
 * setting(). Errors travel as text, and an empty string means success. The fields, the map and the
 * environment lookup are shared static state, so load() has to run before the fields are relied
 * on.
 */
#include "constants/AppConstants.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cstdlib>
#include <fstream>

namespace okey {
namespace {

// Stays in force when the server setting names no port: "host" keeps 12044, "host:9000" gives
// 9000.
constexpr int DEFAULT_PORT = 12044;

// Keys the app reads itself; any other key of the file is kept for setting().
constexpr std::array KNOWN_KEYS{"server",          "app_secret",   "google_play_url", "app_store_url", "apple_id",
                                "facebook_app_id", "device_maker", "asset_dir",       "by_pass_check", "packaging",
                                "show_version",    "console",      "show_stats",      "reconnect",     "multi_touch"};

// A function-local static is built on first use, whatever the order of static initialisation. It
// is returned by reference because load() and reset() assign to it.
AppConstants::EnvLookup& envLookup() {
    static AppConstants::EnvLookup env = AppConstants::processEnv;
    return env;
}

std::string trim(std::string_view s) {
    // isspace() is undefined for negative values, so the bytes must come in as unsigned char.
    auto isSpace = [](unsigned char c) { return std::isspace(c) != 0; };
    while (!s.empty() && isSpace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && isSpace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return std::string(s);
}

// The key is upper-cased behind the prefix, so "asset_dir" is looked up under a name ending in
// ASSET_DIR.
std::string envName(std::string_view key) {
    std::string name = "KESTROVA_";
    for (char c : key) name += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return name;
}

// Case does not matter. The empty optional lets load() tell a mistyped word from a plain false.
std::optional<bool> parseFlag(std::string v) {
    std::transform(v.begin(), v.end(), v.begin(), [](unsigned char c) { return std::tolower(c); });
    if (v == "true" || v == "1" || v == "yes" || v == "on") return true;
    if (v == "false" || v == "0" || v == "no" || v == "off") return false;
    return std::nullopt;
}

// Exactly 32 characters, digits or a to f; upper-case digits fail.
bool isSecretShape(std::string_view s) {
    return s.size() == 32 &&
           std::all_of(s.begin(), s.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

// Returns an empty string on success, otherwise the error. Entries read before a faulty line stay
// in the map, and a repeated key keeps its last value.
std::string readFile(const std::filesystem::path& file, std::map<std::string, std::string, std::less<>>& out) {
    std::ifstream in(file);
    if (!in) return "cannot read the settings file " + file.string();
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        const std::string text = trim(line);
        // Only a line that starts with # is a comment; a # after a value belongs to the value.
        if (text.empty() || text.front() == '#') continue;
        const auto eq = text.find('=');
        // A line without = and a line with nothing before it both give an empty key and stop the
        // reading. The split is at the first =, so "a=b=c" gives key "a" and value "b=c", and "a="
        // gives an empty value.
        std::string key = eq == std::string::npos ? std::string() : trim(std::string_view(text).substr(0, eq));
        if (key.empty()) return file.string() + ":" + std::to_string(number) + ": expected key = value";
        std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return std::tolower(c); });
        out[key] = trim(std::string_view(text).substr(eq + 1));
    }
    return {};
}

}  // namespace

std::optional<std::string> AppConstants::processEnv(const std::string& name) {
    if (const char* v = std::getenv(name.c_str())) return std::string(v);
    return std::nullopt;
}

std::filesystem::path AppConstants::defaultConfigFile(const std::filesystem::path& exeDir) {
    return exeDir / "kestrova.conf";
}

// Asks the environment at each call, then the loaded map, then the fallback. File keys are stored
// in lower case, so an upper-case key would not match them.
std::string AppConstants::setting(std::string_view key, std::string_view fallback) {
    if (auto v = envLookup()(envName(key))) return *v;
    if (auto it = settings_.find(key); it != settings_.end()) return it->second;
    return std::string(fallback);
}

// Also drops a lookup passed to load() earlier and returns to the process environment.
void AppConstants::reset() {
    settings_.clear();
    envLookup() = processEnv;
    SERVER_URL.clear();
    SERVER_PORT = DEFAULT_PORT;
    BY_PASS_CHECK_ENABLED = false;
    APP_SECRET.clear();
    GOOGLE_PLAY_URL.clear();
    APP_STORE_URL.clear();
    APPLE_ID.clear();
    FACEBOOK_APP_ID.clear();
    DEVICE_MAKER.clear();
    ASSET_DIR.clear();
    SCALE_FACTOR = 1;
    APP_VERSION.clear();
    PACKAGING_ENABLED = true;
    SHOW_VERSION = false;
    CONSOLE_ENABLED = false;
    SHOW_STATS = true;
    RECONNECT_ENABLED = true;
    MULTI_TOUCH_ENABLED = false;
}

// Returns an empty string or the first error met. After an error, the fields assigned up to that
// point keep their new values. An empty file path skips the file and leaves the environment as the
// only source.
std::string AppConstants::load(const std::filesystem::path& file, const std::filesystem::path& baseDir,
                               const EnvLookup& env) {
    reset();
    // Must follow reset(), which would otherwise put the process environment back over the
    // caller's lookup.
    envLookup() = env ? env : EnvLookup(processEnv);
    if (!file.empty()) {
        if (std::string err = readFile(file, settings_); !err.empty()) return err;
    }
    // Known keys are added even if the file lacks them. An empty variable also counts and blanks
    // the file's value.
    for (const char* key : KNOWN_KEYS) {
        if (auto v = envLookup()(envName(key))) settings_[key] = trim(*v);
    }
    // The lookup can only answer for a given name, not list names, so further keys are overridden
    // only if the file has them.
    for (auto& [key, value] : settings_) {
        if (auto v = envLookup()(envName(key))) value = trim(*v);
    }
    auto get = [](std::string_view key) -> std::string {
        auto it = settings_.find(key);
        return it == settings_.end() ? std::string() : it->second;
    };

    const std::string server = get("server");
    if (server.empty()) return "the game server is not set (server = host:port, or KESTROVA_SERVER)";
    SERVER_URL = server;
    // Splits at the last colon. A colon with nothing after it fails the number check below instead
    // of falling back to the default port.
    if (const auto colon = server.rfind(':'); colon != std::string::npos) {
        SERVER_URL = server.substr(0, colon);
        const std::string port = server.substr(colon + 1);
        int value = 0;
        const auto [end, ec] = std::from_chars(port.data(), port.data() + port.size(), value);
        // The comparison with the end rejects trailing characters: "80x" parses as 80 but stops
        // before the x.
        if (ec != std::errc() || end != port.data() + port.size() || value < 1 || value > 65535)
            return "the game server's port is not a number from 1 to 65535: " + port;
        SERVER_PORT = value;
    }
    if (SERVER_URL.empty()) return "the game server has no host: " + server;

    APP_SECRET = get("app_secret");
    if (APP_SECRET.empty())
        return "the application secret is not set (app_secret in the settings file, or KESTROVA_APP_SECRET)";
    if (!isSecretShape(APP_SECRET)) {
        // A malformed secret is not left behind in the field.
        APP_SECRET.clear();
        return "the application secret must be 32 lower-case hexadecimal digits";
    }

    GOOGLE_PLAY_URL = get("google_play_url");
    APP_STORE_URL = get("app_store_url");
    APPLE_ID = get("apple_id");
    FACEBOOK_APP_ID = get("facebook_app_id");
    DEVICE_MAKER = get("device_maker");
    if (DEVICE_MAKER.empty()) DEVICE_MAKER = "Linux";
    ASSET_DIR = get("asset_dir");
    // The default comes first, since an empty path counts as relative and would turn into baseDir
    // itself.
    if (ASSET_DIR.empty()) ASSET_DIR = "assets";
    // An absolute path is kept; "assets" under /opt/app becomes /opt/app/assets.
    if (ASSET_DIR.is_relative()) ASSET_DIR = baseDir / ASSET_DIR;

    struct Flag {
        const char* key;
        bool* target;
    };
    // The switches are checked in this order, so the first bad one is reported and those before it
    // are already set.
    const std::array flags{Flag{"by_pass_check", &BY_PASS_CHECK_ENABLED},
                           Flag{"packaging", &PACKAGING_ENABLED},
                           Flag{"show_version", &SHOW_VERSION},
                           Flag{"console", &CONSOLE_ENABLED},
                           Flag{"show_stats", &SHOW_STATS},
                           Flag{"reconnect", &RECONNECT_ENABLED},
                           Flag{"multi_touch", &MULTI_TOUCH_ENABLED}};
    for (const Flag& f : flags) {
        const std::string v = get(f.key);
        // An absent or empty switch keeps the default from reset(), which is true for some and
        // false for others.
        if (v.empty()) continue;
        const auto flag = parseFlag(v);
        if (!flag) return std::string("the switch ") + f.key + " is not true or false: " + v;
        *f.target = *flag;
    }
    return {};
}

}  // namespace okey
