/*
 * Reads JSON in layers: field() finds a non-null value by key, the readers taking a bare value
 * convert it by type, and most keyed readers join the two. Types are tested before each get, which
 * in nlohmann throws on a mismatch, so failure travels as an empty optional or a null pointer.
 * Returned pointers lead into the caller's message and are valid only while it lives unchanged.
 */
#include "net/JsonRead.h"

#include <charconv>
#include <cmath>

namespace okey::json {

namespace {

// The whole part of a finite double that fits in 64 bits.
std::optional<std::int64_t> wholePart(double d) {
    // Drops the fraction toward zero: 4.9 gives 4 and -4.9 gives -4.
    d = std::trunc(d);
    // 2^63 is exactly representable; anything at or past it does not fit.
    if (!std::isfinite(d) || d >= 9223372036854775808.0 || d < -9223372036854775808.0) return std::nullopt;
    // The range test has to come first, since casting a double that does not fit is undefined.
    return static_cast<std::int64_t>(d);
}

}  // namespace

const Json* field(const Json& msg, std::string_view key) {
    if (!msg.is_object()) return nullptr;
    auto it = msg.find(key);
    if (it == msg.end() || it->is_null()) return nullptr;
    return &*it;
}

bool has(const Json& msg, std::string_view key) { return field(msg, key) != nullptr; }

// For {"a": null} this is true while has() is false.
bool present(const Json& msg, std::string_view key) { return msg.is_object() && msg.contains(key); }

// Integers beyond 2^53 may lose digits here; asInteger() and asId() keep them exact.
std::optional<double> asNumber(const Json& v) {
    if (!v.is_number()) return std::nullopt;
    return v.get<double>();
}

std::optional<std::int64_t> asInteger(const Json& v) {
    // Unsigned first: is_number_integer() holds for unsigned values too.
    if (v.is_number_unsigned()) {
        auto u = v.get<std::uint64_t>();
        // A larger value would turn negative in the cast, so 9223372036854775808 reads as absent.
        if (u > static_cast<std::uint64_t>(INT64_MAX)) return std::nullopt;
        return static_cast<std::int64_t>(u);
    }
    if (v.is_number_integer()) return v.get<std::int64_t>();
    if (!v.is_number_float()) return std::nullopt;
    return wholePart(v.get<double>());
}

std::optional<std::int64_t> asIntegerValue(const Json& v) {
    if (!v.is_string()) return asInteger(v);
    const auto& s = v.get_ref<const std::string&>();
    if (s.empty() || s.size() > 64) return std::nullopt;
    // Whole text only: "2x" or " 2" is no number.
    const char* end = s.data() + s.size();
    std::int64_t whole = 0;
    // Tried before the double so that long integers stay exact: "9007199254740993" would otherwise
    // end in 2.
    if (auto [p, ec] = std::from_chars(s.data(), end, whole); ec == std::errc() && p == end) return whole;
    double d = 0;
    // "4.0" stops the integer parse at the point and lands here, giving 4. "inf" parses as a
    // double too, but wholePart() refuses it.
    if (auto [p, ec] = std::from_chars(s.data(), end, d); ec == std::errc() && p == end) return wholePart(d);
    return std::nullopt;
}

std::optional<std::string> asId(const Json& v) {
    if (v.is_string()) return v.get<std::string>();
    // dump() writes an integer as plain digits. A float such as 12.0 is no id.
    if (v.is_number_integer()) return v.dump();
    return std::nullopt;
}

std::optional<double> number(const Json& msg, std::string_view key) {
    const Json* v = field(msg, key);
    return v ? asNumber(*v) : std::nullopt;
}

double number(const Json& msg, std::string_view key, double fallback) { return number(msg, key).value_or(fallback); }

std::optional<std::int64_t> integer(const Json& msg, std::string_view key) {
    const Json* v = field(msg, key);
    return v ? asInteger(*v) : std::nullopt;
}

std::int64_t integer(const Json& msg, std::string_view key, std::int64_t fallback) {
    return integer(msg, key).value_or(fallback);
}

std::optional<int> int32(const Json& msg, std::string_view key) {
    auto v = integer(msg, key);
    // Out of range reads as absent rather than being cut to 32 bits.
    if (!v || *v < INT32_MIN || *v > INT32_MAX) return std::nullopt;
    return static_cast<int>(*v);
}

std::optional<std::int64_t> integerValue(const Json& msg, std::string_view key) {
    const Json* v = field(msg, key);
    return v ? asIntegerValue(*v) : std::nullopt;
}

std::optional<std::string> id(const Json& msg, std::string_view key) {
    const Json* v = field(msg, key);
    return v ? asId(*v) : std::nullopt;
}

std::string idText(const Json& msg, std::string_view key) { return id(msg, key).value_or(std::string()); }

std::optional<std::string> text(const Json& msg, std::string_view key) {
    const Json* v = field(msg, key);
    if (!v || !v->is_string()) return std::nullopt;
    return v->get<std::string>();
}

std::string text(const Json& msg, std::string_view key, std::string_view fallback) {
    auto t = text(msg, key);
    // The fallback also replaces a null or a non-string, but an empty string is a value and is
    // returned.
    return t ? std::move(*t) : std::string(fallback);
}

const Json* array(const Json& msg, std::string_view key) {
    const Json* v = field(msg, key);
    // An empty array is returned as found, not as null.
    return v && v->is_array() ? v : nullptr;
}

const Json* object(const Json& msg, std::string_view key) {
    const Json* v = field(msg, key);
    return v && v->is_object() ? v : nullptr;
}

}  // namespace okey::json
