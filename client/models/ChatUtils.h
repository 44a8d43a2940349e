#pragma once
// The filters received chat lines go through, the length cap, and the player's own mute set
// (kept in memory for the run, never stored or sent).
#include <cstddef>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace okey {

class ChatUtils {
public:
    ChatUtils() = delete;

    static constexpr std::size_t CHAT_MAX_LENGTH = 50;  // UTF-16 units

    // Without leading and trailing white space; no text gives "".
    static std::string trim(std::optional<std::string_view> text);
    // The first CHAT_MAX_LENGTH UTF-16 units, never ending inside a character.
    static std::string cut(std::string_view text);

    // Bad words masked as "***"; no text gives "".
    static std::string filterBadWords(std::optional<std::string_view> text);
    static bool hasArgo(std::string_view text) { return text.find("***") != std::string_view::npos; }
    // Sale adverts and the configured phone number, written in any of its forms.
    static bool saleControl(std::string_view text);
    static bool numberControl(std::string_view text);
    static std::string removeNonNumeric(std::string_view text);

    static bool isMuted(const std::string& uid) { return mutedUsers_.contains(uid); }
    static void mute(const std::string& uid) { mutedUsers_.insert(uid); }
    static void unMute(const std::string& uid) { mutedUsers_.erase(uid); }

    static void reset() { mutedUsers_.clear(); }  // for tests

private:
    inline static std::set<std::string> mutedUsers_;
};

}  // namespace okey
