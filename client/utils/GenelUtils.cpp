#include "utils/GenelUtils.h"

#include <utility>
#include <vector>

namespace okey {

namespace {

// Length of the UTF-8 sequence led at i and its code point; a stray byte stands alone.
std::pair<std::size_t, char32_t> sequence(std::string_view s, std::size_t i) {
    const auto b = static_cast<unsigned char>(s[i]);
    std::size_t len = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 1;
    if (i + len > s.size()) len = 1;
    char32_t cp = len == 1 ? b : len == 2 ? (b & 0x1F) : len == 3 ? (b & 0x0F) : (b & 0x07);
    for (std::size_t j = 1; j < len; ++j) {
        const auto c = static_cast<unsigned char>(s[i + j]);
        if ((c & 0xC0) != 0x80) return {1, b};
        cp = (cp << 6) | (c & 0x3F);
    }
    return {len, cp};
}

// Byte offsets of each character.
std::vector<std::size_t> starts(std::string_view s) {
    std::vector<std::size_t> out;
    for (std::size_t i = 0; i < s.size(); i += sequence(s, i).first) out.push_back(i);
    return out;
}

enum class Vowel { None, Back, Front };

Vowel vowelOf(char32_t c) {
    switch (c) {
    case U'a': case U'ı': case U'o': case U'u': case U'A': case U'I': case U'O': case U'U': return Vowel::Back;
    case U'e': case U'i': case U'ü': case U'ö': case U'E': case U'İ': case U'Ü': case U'Ö': return Vowel::Front;
    default: return Vowel::None;
    }
}

}  // namespace

std::string GenelUtils::removeSurname(std::string_view word) {
    const auto at = starts(word);
    const std::size_t n = at.size();
    // The shortened form is "First X.": a blank, one character and a full stop after the name.
    if (n >= 4 && word.back() == '.' && word[at[n - 3]] == ' ' && word[at[n - 2]] != ' ' && word[at[n - 2]] != '.')
        return std::string(word.substr(0, at[n - 3]));
    return std::string(word);
}

std::string GenelUtils::findYKaynasma(std::string_view word) {
    if (word.empty()) return "";
    std::vector<char32_t> chars;
    for (std::size_t i = 0; i < word.size();) {
        const auto [len, cp] = sequence(word, i);
        chars.push_back(cp);
        i += len;
    }
    const Vowel last = vowelOf(chars.back());
    if (last != Vowel::None) return last == Vowel::Back ? "'ya" : "'ye";
    for (auto it = chars.rbegin(); it != chars.rend(); ++it)
        if (const Vowel v = vowelOf(*it); v != Vowel::None) return v == Vowel::Back ? "'a" : "'e";
    return "'e";
}

std::string GenelUtils::cutUtf16(std::string_view text, std::size_t units) {
    std::size_t i = 0, used = 0;
    while (i < text.size()) {
        const auto [len, cp] = sequence(text, i);
        const std::size_t u = len == 4 ? 2 : 1;
        if (used + u > units) break;  // a pair that would straddle the cut stays out whole
        used += u;
        i += len;
    }
    return std::string(text.substr(0, i));
}

}  // namespace okey
