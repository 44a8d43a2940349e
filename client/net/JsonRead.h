#pragma once
// Safe reads of server messages. A missing key, a null, or a value of the wrong type reads as
// absent; nothing here throws.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace okey {

using Json = nlohmann::ordered_json;

namespace json {

// The value under key when msg is an object holding it and it is not null.
const Json* field(const Json& msg, std::string_view key);
bool has(const Json& msg, std::string_view key);
// The key is there, whatever its value, null included: where a key's mere presence counts.
bool present(const Json& msg, std::string_view key);

// Any JSON number as a double.
std::optional<double> number(const Json& msg, std::string_view key);
double number(const Json& msg, std::string_view key, double fallback);

// The whole part of a finite number that fits in 64 bits.
std::optional<std::int64_t> integer(const Json& msg, std::string_view key);
std::int64_t integer(const Json& msg, std::string_view key, std::int64_t fallback);

// The same, when it fits a 32-bit integer; none otherwise.
std::optional<int> int32(const Json& msg, std::string_view key);

// Where a field is read as "its integer value", a number written as text ("2", "-1", "4.0")
// converts as a number does; other text, and every other type, reads as absent.
std::optional<std::int64_t> integerValue(const Json& msg, std::string_view key);

std::optional<std::string> text(const Json& msg, std::string_view key);
std::string text(const Json& msg, std::string_view key, std::string_view fallback);

// An id as text: a string as it is, an integer in its exact decimal form (ids can exceed what a
// double holds); none for anything else.
std::optional<std::string> id(const Json& msg, std::string_view key);
// The same, "" when none.
std::string idText(const Json& msg, std::string_view key);

// The array under key, or null when absent or not an array.
const Json* array(const Json& msg, std::string_view key);
const Json* object(const Json& msg, std::string_view key);

// The same reads on a value itself (an element of an array).
std::optional<double> asNumber(const Json& v);
std::optional<std::int64_t> asInteger(const Json& v);
std::optional<std::int64_t> asIntegerValue(const Json& v);
std::optional<std::string> asId(const Json& v);

}  // namespace json
}  // namespace okey
