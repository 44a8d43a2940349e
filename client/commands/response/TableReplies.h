#pragma once
// Small reads shared by the table reply commands.
#include <cstdint>
#include <optional>
#include <string>

#include "net/JsonRead.h"

namespace okey::table_replies {

// The reply's "result"; none when absent, so it matches no listed value.
inline std::optional<std::int64_t> result(const Json& m) { return json::integer(m, "result"); }

inline int whole(const Json& m, const char* key, int fallback = 0) {
    auto v = json::integer(m, key);
    return v && *v >= INT32_MIN && *v <= INT32_MAX ? static_cast<int>(*v) : fallback;
}

// A seat 0-3 (or -1 where watching is meant); none for anything else or absent.
inline std::optional<int> seat(const Json& m, const char* key, bool watchingAllowed = false) {
    auto v = json::integer(m, key);
    if (!v || *v < (watchingAllowed ? -1 : 0) || *v > 3) return std::nullopt;
    return static_cast<int>(*v);
}

inline std::string resultText(const Json& m) {
    auto r = result(m);
    return r ? std::to_string(*r) : "null";
}

// The player's chips in the "$" form, as the refusal texts show them.
std::string myChipsText();

// The room id a reply carries, when it carries one.
std::optional<std::int32_t> roomId(const Json& m);

}  // namespace okey::table_replies
