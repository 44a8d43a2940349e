#pragma once
// Reading the client's messages without trusting them: every field is looked up, type-checked
// and range-checked here, so a missing or wrongly typed field is an absent value, never a throw.
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace okey::devserver {

using Json = nlohmann::ordered_json;

namespace msg {

inline const Json* field(const Json& m, const char* key) {
    if (!m.is_object()) return nullptr;
    auto it = m.find(key);
    return it == m.end() || it->is_null() ? nullptr : &*it;
}

// A whole number: a JSON integer, or a number with no fraction (the client sends doubles too).
inline std::optional<std::int64_t> integer(const Json& m, const char* key) {
    const Json* v = field(m, key);
    if (!v) return std::nullopt;
    if (v->is_number_integer()) return v->get<std::int64_t>();
    if (v->is_number_unsigned()) {
        const auto u = v->get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(INT64_MAX)) return std::nullopt;
        return static_cast<std::int64_t>(u);
    }
    if (v->is_number_float()) {
        const double d = v->get<double>();
        if (!std::isfinite(d) || d != std::floor(d) || std::fabs(d) > 9.0e15) return std::nullopt;
        return static_cast<std::int64_t>(d);
    }
    return std::nullopt;
}

inline std::optional<double> number(const Json& m, const char* key) {
    const Json* v = field(m, key);
    if (!v || !v->is_number()) return std::nullopt;
    const double d = v->get<double>();
    if (!std::isfinite(d)) return std::nullopt;
    return d;
}

inline std::optional<std::string> text(const Json& m, const char* key) {
    const Json* v = field(m, key);
    if (!v || !v->is_string()) return std::nullopt;
    return v->get<std::string>();
}

inline bool flag(const Json& m, const char* key) {
    const Json* v = field(m, key);
    return v && v->is_boolean() && v->get<bool>();
}

// At most `bytes` bytes of UTF-8, never cutting a character in two.
inline std::string cutUtf8(const std::string& s, std::size_t bytes) {
    if (s.size() <= bytes) return s;
    std::size_t n = bytes;
    while (n > 0 && (static_cast<unsigned char>(s[n]) & 0xC0) == 0x80) --n;
    return s.substr(0, n);
}

inline Json make(const char* code) { return Json{{"k", code}}; }
inline Json reply(const char* code, int result) { return Json{{"k", code}, {"result", result}}; }

}  // namespace msg

}  // namespace okey::devserver
