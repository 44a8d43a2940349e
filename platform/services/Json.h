#pragma once
// JSON of the wire and of logs, over an insertion-ordered value. Encoding writes integral numbers
// as integers (no ".0", no exponent) and refuses a message holding NaN or infinity; output is
// compact with control characters escaped. Decoding never throws: a failure, or nesting deeper
// than 100 levels, is an empty optional.
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace platform::services::json {

using Value = nlohmann::ordered_json;

std::optional<Value> decode(std::string_view text, std::string* error = nullptr);
std::optional<std::string> encode(const Value& value);

// Present and not null: a key holding null counts as absent.
bool has(const Value& object, std::string_view key);

}  // namespace platform::services::json
