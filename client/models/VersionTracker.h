#pragma once
// The latest app version per platform, from the authorisation reply, and the update prompt.
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace okey {

class VersionTracker {
public:
    static VersionTracker& instance();

    // From "lv": platform number as text -> version text.
    void init(const nlohmann::ordered_json& versions);
    // Asks the player to update when the running version is older than this platform's latest.
    void checkVersion();
    void goToAppStore();

    // Whether `running` is older, part by part as whole numbers; a part that is no number is 0,
    // and versions agreeing in their common parts are equal.
    static bool isOlder(std::string_view running, std::string_view latest);

    const std::optional<std::map<int, std::string>>& versions() const { return versions_; }
    void reset() { versions_.reset(); }  // for tests

private:
    VersionTracker() = default;
    std::optional<std::map<int, std::string>> versions_;
};

}  // namespace okey
