/*
 * Walks UTF-8 one decoded character at a time to convert or flatten text, and turns doubles into
 * 32-bit integers without an overflowing cast.
 */
#include "utils/TextUtils.h"

#include <cmath>
#include <limits>

#include "platform/core/Utf8.h"

namespace okey {

namespace utf8 = platform::core::utf8;

// wchar_t holds a whole code point on the desktop and the phones this builds for.
static_assert(sizeof(wchar_t) >= sizeof(char32_t));

std::wstring TextUtils::widen(std::string_view s) {
    std::wstring out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        const auto c = utf8::decode(s, i);
        out.push_back(static_cast<wchar_t>(c.cp));
        i += c.size;
    }
    return out;
}

// Text that held ill-formed bytes does not come back unchanged from widen and narrow, as U+FFFD is
// written in their place.
std::string TextUtils::narrow(std::wstring_view text) {
    std::string out;
    out.reserve(text.size());
    for (wchar_t w : text) utf8::append(out, static_cast<char32_t>(w));
    return out;
}

// Each break character is replaced by itself, so a CR LF pair becomes two spaces.
std::string TextUtils::oneLine(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto c = utf8::decode(text, i);
        const bool lineBreak =
            c.valid && (c.cp == U'\n' || c.cp == U'\r' || c.cp == 0x85 || c.cp == 0x2028 || c.cp == 0x2029);
        if (lineBreak) out.push_back(' ');
        else out.append(text.substr(i, c.size));  // ill-formed bytes pass as they came
        i += c.size;
    }
    return out;
}

std::int32_t TextUtils::wholeInt32(double value) {
    if (!std::isfinite(value)) return 0;
    // Truncating before the range check keeps 2147483647.9 as 2147483647, while 2147483648 gives
    // 0.
    const double whole = std::trunc(value);
    if (whole < std::numeric_limits<std::int32_t>::min() || whole > std::numeric_limits<std::int32_t>::max()) return 0;
    return static_cast<std::int32_t>(whole);
}

}  // namespace okey
