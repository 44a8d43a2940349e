/*
 * Converts between UTF-8 bytes and code points, and measures or cuts text by characters or UTF-16
 * units. decode() is the base of all reading: it reports how many bytes a character took, and the
 * loops step forward by that size. The size is at least 1 even for a bad byte, so each loop
 * reaches the end of its text. append() is the writing side.
 */
#include "platform/core/Utf8.h"

namespace platform::core::utf8 {
namespace {

constexpr bool continuation(unsigned char b) { return (b & 0xC0) == 0x80; }

}  // namespace

Char decode(std::string_view text, std::size_t at) {
    const auto b = static_cast<unsigned char>(text[at]);
    if (b < 0x80) return {b, 1, true};
    // Returned for each kind of failure with size 1, so reading resumes at the very next byte: E2
    // 82 41 gives two replacements and then the letter A.
    const Char bad{kReplacement, 1, false};
    // The lead fixes the length and the smallest value that length may carry (shorter forms of
    // the same value are overlong).
    std::size_t len = 0;
    char32_t cp = 0, least = 0;
    if ((b & 0xE0) == 0xC0) {
        len = 2;
        cp = b & 0x1F;
        least = 0x80;
    } else if ((b & 0xF0) == 0xE0) {
        len = 3;
        cp = b & 0x0F;
        least = 0x800;
    } else if ((b & 0xF8) == 0xF0) {
        len = 4;
        cp = b & 0x07;
        least = 0x10000;
    } else return bad;
    // Must come before the loop, which reads up to len - 1 bytes past the lead. The subtraction
    // cannot wrap because at < text.size().
    if (text.size() - at < len) return bad;
    for (std::size_t k = 1; k < len; ++k) {
        const auto c = static_cast<unsigned char>(text[at + k]);
        if (!continuation(c)) return bad;
        cp = (cp << 6) | (c & 0x3F);
    }
    // Example of an overlong form: C0 AF decodes to 0x2F, which is below the 0x80 that a two-byte
    // lead requires.
    if (cp < least || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return bad;
    return {cp, len, true};
}

std::size_t previous(std::string_view text, std::size_t end) {
    // A well-formed character is a lead and up to three continuations, and no continuation leads
    // one, so the only candidate is the nearest non-continuation byte; if the character read there
    // does not end exactly at `end`, the last byte stands alone.
    for (std::size_t k = 1; k <= 4 && k <= end; ++k) {
        const std::size_t at = end - k;
        if (continuation(static_cast<unsigned char>(text[at]))) continue;
        const Char c = decode(text, at);
        // For the letter a followed by a stray 82, the search from end 2 reaches the a, whose size
        // 1 is not k = 2, so the answer is 1 and only the stray byte is removed.
        return c.valid && c.size == k ? at : end - 1;
    }
    return end - 1;
}

void append(std::string& out, char32_t cp) {
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = kReplacement;
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        // U+20AC splits into 2, 02 and 2C, written as E2 82 AC.
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

std::string encode(std::u32string_view cps) {
    std::string out;
    out.reserve(cps.size());
    for (char32_t cp : cps) append(out, cp);
    return out;
}

std::u32string codePoints(std::string_view text) {
    std::u32string out;
    // An upper bound, since each code point uses up at least one byte of the text.
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const Char c = decode(text, i);
        out.push_back(c.cp);
        i += c.size;
    }
    return out;
}

std::size_t count(std::string_view text) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < text.size(); ++n) i += decode(text, i).size;
    return n;
}

std::size_t utf16Size(std::string_view text) {
    std::size_t units = 0;
    for (std::size_t i = 0; i < text.size();) {
        const Char c = decode(text, i);
        units += utf16Units(c.cp);
        i += c.size;
    }
    return units;
}

std::size_t prefix(std::string_view text, std::size_t chars) {
    std::size_t i = 0;
    for (std::size_t n = 0; n < chars && i < text.size(); ++n) i += decode(text, i).size;
    return i;
}

std::size_t utf16Prefix(std::string_view text, std::size_t units) {
    std::size_t i = 0, used = 0;
    while (i < text.size()) {
        const Char c = decode(text, i);
        const std::size_t u = utf16Units(c.cp);
        // With one ASCII letter followed by U+1F600 and a limit of 2 units, 1 + 2 exceeds 2, so
        // the cut falls after the letter.
        if (used + u > units) break;
        used += u;
        i += c.size;
    }
    return i;
}

}  // namespace platform::core::utf8
