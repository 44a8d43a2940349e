// The one reading of UTF-8: every case of the rule's table split the same way forwards, backwards,
// counted and cut; and what is written back is always well-formed.
#include <gtest/gtest.h>

#include <string>

#include "platform/core/Utf8.h"
#include "platform/ui/HtmlText.h"
#include "support/Utf8Cases.h"

namespace utf8 = platform::core::utf8;
using testsupport::utf8Cases;

TEST(Utf8, EveryCaseSplitsIntoItsCharactersForwardsAndBackwards) {
    for (const auto& c : utf8Cases()) {
        const std::string s = c.text();
        std::u32string cps;
        std::size_t at = 0;
        for (const auto& piece : c.chars) {
            // Stops the test before decode is asked to read at or past the end of the text.
            ASSERT_LT(at, s.size()) << c.name;
            const utf8::Char ch = utf8::decode(s, at);
            EXPECT_EQ(ch.cp, piece.cp) << c.name << " at " << at;
            EXPECT_EQ(ch.size, piece.bytes.size()) << c.name << " at " << at;
            // A one-byte U+FFFD stands for a bad byte and is not valid. A U+FFFD really present in
            // the text takes three bytes and is valid.
            EXPECT_EQ(ch.valid, !(piece.cp == utf8::kReplacement && piece.bytes.size() == 1)) << c.name;
            cps.push_back(piece.cp);
            // Steps by the expected size rather than the decoded one, so one wrong size does not
            // spoil the checks after it.
            at += piece.bytes.size();
        }
        EXPECT_EQ(utf8::codePoints(s), cps) << c.name;
        EXPECT_EQ(utf8::count(s), c.chars.size()) << c.name;
        EXPECT_EQ(utf8::utf16Size(s), c.units()) << c.name;

        // Backspacing from the end takes the same characters off, last first.
        std::size_t end = s.size();
        for (auto piece = c.chars.rbegin(); piece != c.chars.rend(); ++piece) {
            const std::size_t start = utf8::previous(s, end);
            EXPECT_EQ(s.substr(start, end - start), piece->bytes) << c.name << " before " << end;
            end = start;
        }
        EXPECT_EQ(end, 0u) << c.name;
    }
}

TEST(Utf8, CutsAreWholeCharactersByCountAndByUtf16Units) {
    for (const auto& c : utf8Cases()) {
        const std::string s = c.text();
        std::string head;
        for (std::size_t n = 0; n <= c.chars.size(); ++n) {
            EXPECT_EQ(s.substr(0, utf8::prefix(s, n)), head) << c.name << " first " << n;
            // Grows after the check, so at n the head holds exactly the first n characters,
            // starting with none.
            if (n < c.chars.size()) head += c.chars[n].bytes;
        }
        // Asking for more characters than there are gives the whole text.
        EXPECT_EQ(utf8::prefix(s, c.chars.size() + 5), s.size()) << c.name;
        // Runs one unit past the end to cover a budget larger than the text. Single steps also
        // land inside any character above U+FFFF, which takes two units.
        for (std::size_t units = 0; units <= c.units() + 1; ++units)
            EXPECT_EQ(s.substr(0, utf8::utf16Prefix(s, units)), c.cutUnits(units)) << c.name << " in " << units;
    }
}

TEST(Utf8, WritesOnlyWellFormedText) {
    struct Case {
        char32_t cp;
        std::string bytes;
    };
    // Both edges of each encoded length are here: 0x7FF is the last two-byte value, DF BF, and
    // 0x800 the first three-byte one, E0 A0 80. Surrogates and values above 0x10FFFF come out as
    // U+FFFD. Zero needs the counted string constructor, as a plain literal would end at its first
    // null and give an empty string.
    const Case cases[] = {
        {0, std::string(1, '\0')},
        {0x7F, "\x7F"},
        {0x80, "\xC2\x80"},
        {0x7FF, "\xDF\xBF"},
        {0x800, "\xE0\xA0\x80"},
        {0xD7FF, "\xED\x9F\xBF"},
        {0xD800, "\xEF\xBF\xBD"},
        {0xDFFF, "\xEF\xBF\xBD"},
        {0xE000, "\xEE\x80\x80"},
        {0xFFFF, "\xEF\xBF\xBF"},
        {0x10000, "\xF0\x90\x80\x80"},
        {0x10FFFF, "\xF4\x8F\xBF\xBF"},
        {0x110000, "\xEF\xBF\xBD"},
        {0xFFFFFFFF, "\xEF\xBF\xBD"},
    };
    for (const auto& c : cases) {
        std::string out;
        utf8::append(out, c.cp);
        EXPECT_EQ(out, c.bytes) << std::hex << static_cast<unsigned>(c.cp);
    }
    // Read and written back, every case of the rule comes out well-formed: bad bytes as U+FFFD.
    for (const auto& c : utf8Cases()) {
        std::string expected;
        // Bad bytes and a genuine U+FFFD both end up as the same three bytes; all other characters
        // keep their own.
        for (const auto& piece : c.chars) expected += piece.cp == utf8::kReplacement ? "\xEF\xBF\xBD" : piece.bytes;
        EXPECT_EQ(utf8::encode(utf8::codePoints(c.text())), expected) << c.name;
    }
}

TEST(Utf8, NumericReferencesOfMarkupWriteWellFormedText) {
    struct Case {
        const char* html;
        const char* text;
    };
    // 351 is 0x15F, which splits into 5 and 0x1F and gives C5 9F. Zero becomes U+FFFD here,
    // although append itself writes a null byte for it.
    const Case cases[] = {
        {"&#351;", "\xC5\x9F"},         {"&#x1F600;", "\xF0\x9F\x98\x80"}, {"&#xD800;", "\xEF\xBF\xBD"},
        {"&#x110000;", "\xEF\xBF\xBD"}, {"&#0;", "\xEF\xBF\xBD"},
    };
    for (const auto& c : cases) {
        const auto runs = platform::ui::HtmlText::parse(c.html);
        // Must stop the test on failure, since the next line reads the first run.
        ASSERT_EQ(runs.size(), 1u) << c.html;
        EXPECT_EQ(runs[0].text, c.text) << c.html;
    }
}
