#pragma once
// Text helpers for what other players write: code points for the filters, line breaks that must
// not start a line of their own, whole numbers that never overflow, and ids kept as text.
#include <cstdint>
#include <string>
#include <string_view>

namespace okey {

class TextUtils {
public:
    TextUtils() = delete;

    // UTF-8 to code points and back; an ill-formed byte reads as U+FFFD.
    static std::wstring widen(std::string_view utf8);
    static std::string narrow(std::wstring_view text);

    // Every line break (CR, LF, NEL, U+2028, U+2029) becomes one space, so received text stays on
    // the line it was filed on.
    static std::string oneLine(std::string_view utf8);

    // The whole part, truncated toward zero; NaN and values outside 32 bits give 0.
    static std::int32_t wholeInt32(double value);
};

}  // namespace okey
