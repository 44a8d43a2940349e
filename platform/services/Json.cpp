/*
 * Turns JSON text into values and back, with a check ahead of each direction. decode() measures
 * the nesting on the raw text before the recursive parser sees it. encode() first scans the value,
 * then prints it as it is, prints a converted copy, or gives nothing. The caller's value is not
 * changed.
 */
#include "platform/services/Json.h"

#include <cmath>
#include <cstdint>
#include <string>

namespace platform::services::json {
namespace {

enum class Scan { Plain, NeedsIntegers, Refused };

// The largest doubles that convert to int64 without overflow.
constexpr double kMinInt = -9223372036854775808.0;
// This literal rounds up to 2^63, one past the largest int64, so integral() must compare with <
// and not <=.
constexpr double kMaxInt = 9223372036854775807.0;

// 3.0 passes and 3.5 does not; 1e20 is whole but out of range, so it stays a double.
bool integral(double d) { return std::trunc(d) == d && d >= kMinInt && d < kMaxInt; }

Scan scan(const Value& v) {
    switch (v.type()) {
        case Value::value_t::number_float: {
            const double d = v.get<double>();
            if (!std::isfinite(d)) return Scan::Refused;
            return integral(d) ? Scan::NeedsIntegers : Scan::Plain;
        }
        case Value::value_t::array:
        case Value::value_t::object: {
            Scan worst = Scan::Plain;
            for (const auto& child : v) {
                const Scan s = scan(child);
                // A refusal ends the scan at once, while NeedsIntegers only gets noted, since a
                // later child may still hold a NaN.
                if (s == Scan::Refused) return s;
                if (s == Scan::NeedsIntegers) worst = s;
            }
            return worst;
        }
        default: return Scan::Plain;
    }
}

void toIntegers(Value& v) {
    if (v.is_number_float()) {
        const double d = v.get<double>();
        if (integral(d)) v = static_cast<std::int64_t>(d);
    } else if (v.is_structured()) {
        for (auto& child : v) toIntegers(child);
    }
}

// Copying, printing and scanning a value recurse once per level: a frame of a few hundred
// kilobytes of brackets would run the stack out. No message nests anywhere near this deep.
constexpr int kMaxDepth = 100;

bool tooDeep(std::string_view text) {
    int depth = 0;
    bool inText = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inText) {
            // Skips the escaped character, so the quote in \" does not end the text and brackets
            // after it are not counted.
            if (c == '\\') ++i;
            else if (c == '"') inText = false;
        } else if (c == '"') {
            inText = true;
        } else if (c == '[' || c == '{') {
            // The 100th open bracket passes and the 101st is refused. Mismatched brackets are left
            // for the parser to report.
            if (++depth > kMaxDepth) return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

std::string dump(const Value& v) {
    // Bad UTF-8 in a text is replaced rather than thrown over.
    return v.dump(-1, ' ', false, Value::error_handler_t::replace);
}

}  // namespace

std::optional<Value> decode(std::string_view text, std::string* error) {
    if (tooDeep(text)) {
        if (error) *error = "nested deeper than " + std::to_string(kMaxDepth) + " levels";
        return std::nullopt;
    }
    try {
        return Value::parse(text.begin(), text.end());
    } catch (const Value::exception& e) {
        if (error) *error = e.what();
        return std::nullopt;
    }
}

std::optional<std::string> encode(const Value& value) {
    switch (scan(value)) {
        case Scan::Refused: return std::nullopt;
        case Scan::NeedsIntegers: {
            // Only a value with whole-number doubles pays for a copy; 3.0 is then printed as 3.
            Value copy = value;
            toIntegers(copy);
            return dump(copy);
        }
        case Scan::Plain: break;
    }
    return dump(value);
}

bool has(const Value& object, std::string_view key) {
    if (!object.is_object()) return false;
    auto it = object.find(key);
    return it != object.end() && !it->is_null();
}

}  // namespace platform::services::json
