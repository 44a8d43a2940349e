#pragma once
// The build's settings. They are read once at start-up from the settings file (`--config FILE`,
// else kestrova.conf beside the executable) with KESTROVA_* environment overrides, and stay
// fixed for the run; only SCALE_FACTOR and APP_VERSION are written afterwards, once each.
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace okey {

class AppConstants {
public:
    AppConstants() = delete;

    // Game server.
    inline static std::string SERVER_URL;
    inline static int SERVER_PORT = 12044;
    inline static bool BY_PASS_CHECK_ENABLED = false;
    // Mixed into the authorisation digest; never shown, logged or written back.
    inline static std::string APP_SECRET;

    // Stores.
    inline static std::string GOOGLE_PLAY_URL;
    inline static std::string APP_STORE_URL;
    inline static std::string APPLE_ID;

    // Facebook.
    inline static std::string FACEBOOK_APP_ID;

    // Device and assets: the maker text selects iOS (it contains "iOS") or Android.
    inline static std::string DEVICE_MAKER;
    inline static std::filesystem::path ASSET_DIR;

    // Set at start-up.
    inline static int SCALE_FACTOR = 1;
    inline static std::string APP_VERSION;

    // Feature switches.
    inline static bool PACKAGING_ENABLED = true;
    inline static bool SHOW_VERSION = false;
    inline static bool CONSOLE_ENABLED = false;
    inline static bool SHOW_STATS = true;
    inline static bool RECONNECT_ENABLED = true;
    inline static bool MULTI_TOUCH_ENABLED = false;

    // Reads an environment variable; replaceable so tests need not touch the process's own.
    using EnvLookup = std::function<std::optional<std::string>(const std::string& name)>;
    static std::optional<std::string> processEnv(const std::string& name);

    // Loads the settings. `file` empty means no file (environment only). Relative paths in the
    // file (the asset folder) are taken from `baseDir`. Returns an error text, empty on success.
    static std::string load(const std::filesystem::path& file, const std::filesystem::path& baseDir,
                            const EnvLookup& env = processEnv);

    // The file to read when none was named: kestrova.conf beside the executable.
    static std::filesystem::path defaultConfigFile(const std::filesystem::path& exeDir);

    // Any other setting of the file by its key ("push_app_id", "graph_host", ...), after the
    // environment override KESTROVA_<KEY>; `fallback` when neither has it.
    static std::string setting(std::string_view key, std::string_view fallback = {});

    // Back to the values before any load; for tests.
    static void reset();

private:
    inline static std::map<std::string, std::string, std::less<>> settings_;
};

}  // namespace okey
