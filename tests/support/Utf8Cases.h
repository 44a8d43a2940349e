#pragma once
// The one rule for reading UTF-8, as a table: each case is a text written as its characters, so
// the text is their concatenation and every reader (layout, filters, name forms, cuts, the
// backspace) must split it exactly there. An ill-formed byte is a character of its own, one byte
// long, reading as U+FFFD.
#include <string>
#include <vector>

namespace testsupport {

struct Utf8Piece {
    std::string bytes;
    char32_t cp;
};

struct Utf8Case {
    const char* name;
    std::vector<Utf8Piece> chars;

    std::string text() const {
        std::string s;
        for (const auto& c : chars) s += c.bytes;
        return s;
    }
    std::size_t units() const {
        std::size_t n = 0;
        for (const auto& c : chars) n += c.cp > 0xFFFF ? 2 : 1;
        return n;
    }
    // The longest run of whole characters within `limit` UTF-16 units.
    std::string cutUnits(std::size_t limit) const {
        std::string s;
        std::size_t used = 0;
        for (const auto& c : chars) {
            const std::size_t u = c.cp > 0xFFFF ? 2 : 1;
            if (used + u > limit) break;
            used += u;
            s += c.bytes;
        }
        return s;
    }
};

inline const std::vector<Utf8Case>& utf8Cases() {
    constexpr char32_t bad = 0xFFFD;
    static const std::vector<Utf8Case> cases = {
        {"empty", {}},
        {"ascii and NUL", {{"x", U'x'}, {std::string(1, '\0'), 0}, {"y", U'y'}}},
        {"two-byte letters", {{"\xC5\x9E", U'Ş'}, {"\xC3\xBC", U'ü'}, {"\xC4\xB1", U'ı'}}},
        {"three-byte sign", {{"\xE2\x82\xBA", U'₺'}, {"\xEF\xBF\xBF", 0xFFFF}}},
        {"four-byte pair", {{"x", U'x'}, {"\xF0\x9F\x98\x80", 0x1F600}, {"\xF4\x8F\xBF\xBF", 0x10FFFF}}},
        {"written replacement", {{"\xEF\xBF\xBD", 0xFFFD}, {"x", U'x'}}},
        {"stray continuation", {{"x", U'x'}, {"\x80", bad}, {"\xBF", bad}, {"y", U'y'}}},
        {"bytes never in UTF-8", {{"\xFF", bad}, {"\xFE", bad}, {"\xF8", bad}, {"\xF5", bad}}},
        {"lead at the end", {{"x", U'x'}, {"\xC3", bad}}},
        {"cut inside a character", {{"y", U'y'}, {"\xE2", bad}, {"\x80", bad}}},
        {"cut inside a pair", {{"\xF0", bad}, {"\x9F", bad}, {"\x98", bad}}},
        {"lead before a letter", {{"\xC3", bad}, {"x", U'x'}, {"\xE2", bad}, {"\x82", bad}, {"y", U'y'}}},
        {"overlong NUL", {{"\xC0", bad}, {"\x80", bad}}},
        {"overlong two-byte", {{"\xC1", bad}, {"\xBF", bad}}},
        {"overlong three-byte", {{"\xE0", bad}, {"\x80", bad}, {"\xAF", bad}}},
        {"overlong four-byte", {{"\xF0", bad}, {"\x8F", bad}, {"\xBF", bad}, {"\xBF", bad}}},
        {"lone high surrogate", {{"\xED", bad}, {"\xA0", bad}, {"\x80", bad}}},
        {"lone low surrogate", {{"x", U'x'}, {"\xED", bad}, {"\xBF", bad}, {"\xBF", bad}}},
        {"surrogate pair in three-byte halves",
         {{"\xED", bad}, {"\xA0", bad}, {"\xBD", bad}, {"\xED", bad}, {"\xB8", bad}, {"\x80", bad}}},
        {"past U+10FFFF", {{"\xF4", bad}, {"\x90", bad}, {"\x80", bad}, {"\x80", bad}}},
        {"good after bad", {{"\x80", bad}, {"\xC3\xA7", U'ç'}, {"\xF0\x9F\x98\x80", 0x1F600}}},
    };
    return cases;
}

}  // namespace testsupport
