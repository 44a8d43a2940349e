#pragma once
// The one reading of UTF-8 for every place that steps through text: layout, filters, name forms,
// cuts and the text input's backspace.
//
// The rule for ill-formed input: a character is a shortest-form sequence of one Unicode scalar
// value (at most U+10FFFF, no surrogate). Any other byte (a stray continuation, a lead without
// its continuations, an overlong form, an encoded surrogate, a code point past U+10FFFF, 0xF8 to
// 0xFF) is a character of its own, one byte long, that reads as U+FFFD. So every text has one
// split into characters, a cut never falls inside a well-formed character, and a bad byte costs
// exactly one replacement character, one code point and one UTF-16 unit.
#include <cstddef>
#include <string>
#include <string_view>

namespace platform::core::utf8 {

inline constexpr char32_t kReplacement = 0xFFFD;

struct Char {
    char32_t cp;       // the code point; kReplacement for an ill-formed byte
    std::size_t size;  // bytes taken from the text, 1 to 4
    bool valid;        // false for an ill-formed byte
};

// The character that starts at byte `at` (at < text.size()).
Char decode(std::string_view text, std::size_t at);

// The byte where the character that ends at byte `end` starts (0 < end <= text.size(), `end` on a
// character boundary): what one backspace removes.
std::size_t previous(std::string_view text, std::size_t end);

// The shortest-form bytes of `cp`; a surrogate or a value past U+10FFFF is written as U+FFFD.
void append(std::string& out, char32_t cp);
std::string encode(std::u32string_view cps);
std::u32string codePoints(std::string_view text);

// UTF-16 units of one code point: 2 past U+FFFF, else 1.
constexpr std::size_t utf16Units(char32_t cp) { return cp > 0xFFFF ? 2 : 1; }

std::size_t count(std::string_view text);      // characters
std::size_t utf16Size(std::string_view text);  // UTF-16 units

// Byte length of the first `chars` characters (all of the text if it has fewer).
std::size_t prefix(std::string_view text, std::size_t chars);
// Byte length of the longest start of the text that fits in `units` UTF-16 units; a surrogate
// pair that would straddle the cut is left out whole.
std::size_t utf16Prefix(std::string_view text, std::size_t units);

}  // namespace platform::core::utf8
