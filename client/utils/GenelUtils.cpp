/*
 * Shortens names, picks their dative ending and cuts text to a UTF-16 length. The work goes by
 * characters instead of bytes, because letters such as "Ş" and "ı" take two bytes in UTF-8.
 */
#include "utils/GenelUtils.h"

#include <string>
#include <vector>

#include "platform/core/Utf8.h"

namespace okey {

namespace {

namespace utf8 = platform::core::utf8;

// Byte offsets of each character.
std::vector<std::size_t> starts(std::string_view s) {
    std::vector<std::size_t> out;
    for (std::size_t i = 0; i < s.size(); i += utf8::decode(s, i).size) out.push_back(i);
    return out;
}

enum class Vowel { None, Back, Front };

// The dotless "I" is a back vowel and the dotted "İ" a front one, so the two capitals must not be
// merged.
Vowel vowelOf(char32_t c) {
    switch (c) {
        case U'a':
        case U'ı':
        case U'o':
        case U'u':
        case U'A':
        case U'I':
        case U'O':
        case U'U': return Vowel::Back;
        case U'e':
        case U'i':
        case U'ü':
        case U'ö':
        case U'E':
        case U'İ':
        case U'Ü':
        case U'Ö': return Vowel::Front;
        default: return Vowel::None;
    }
}

}  // namespace

std::string GenelUtils::removeSurname(std::string_view word) {
    const auto at = starts(word);
    // At least four characters are needed, so that one is left before the ending. "Şule Ç." has
    // seven: at[4] is the blank, at byte 5, and the cut keeps "Şule".
    const std::size_t n = at.size();
    // The shortened form is "First X.": a blank, one character and a full stop after the name.
    if (n >= 4 && word.back() == '.' && word[at[n - 3]] == ' ' && word[at[n - 2]] != ' ' && word[at[n - 2]] != '.')
        return std::string(word.substr(0, at[n - 3]));
    return std::string(word);
}

std::string GenelUtils::findYKaynasma(std::string_view word) {
    if (word.empty()) return "";
    const std::u32string chars = utf8::codePoints(word);
    const Vowel last = vowelOf(chars.back());
    // A final vowel needs the linking "y": "Şule" gives "'ye".
    if (last != Vowel::None) return last == Vowel::Back ? "'ya" : "'ye";
    // After a consonant the nearest vowel before it decides: "Mehmet" gives "'e".
    for (auto it = chars.rbegin(); it != chars.rend(); ++it)
        if (const Vowel v = vowelOf(*it); v != Vowel::None) return v == Vowel::Back ? "'a" : "'e";
    // A word without vowels gets the front form.
    return "'e";
}

std::string GenelUtils::cutUtf16(std::string_view text, std::size_t units) {
    return std::string(text.substr(0, utf8::utf16Prefix(text, units)));
}

}  // namespace okey
