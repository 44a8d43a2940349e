// The client's text helpers split every case of the common UTF-8 rule where the rule does: the
// chat filters' code points, the report and chat cuts, the shortened and initialled names.
#include <gtest/gtest.h>

#include <string>

#include "support/Utf8Cases.h"
#include "utils/GenelUtils.h"
#include "utils/TextUtils.h"
#include "utils/UIUtils.h"

namespace okey {
namespace {

using testsupport::utf8Cases;

TEST(TextSteps, EveryHelperSplitsTheCommonCasesAlike) {
    UIUtils::init();
    for (const auto& c : utf8Cases()) {
        const std::string s = c.text();
        std::wstring wide;
        std::string written;
        for (const auto& piece : c.chars) {
            wide.push_back(static_cast<wchar_t>(piece.cp));
            written += piece.cp == 0xFFFD ? "\xEF\xBF\xBD" : piece.bytes;
        }
        EXPECT_EQ(TextUtils::widen(s), wide) << c.name;
        EXPECT_EQ(TextUtils::narrow(TextUtils::widen(s)), written) << c.name;
        EXPECT_EQ(TextUtils::oneLine(s), s) << c.name << ": no line break, so nothing changes";

        for (std::size_t units = 0; units <= c.units(); ++units)
            EXPECT_EQ(GenelUtils::cutUtf16(s, units), c.cutUnits(units)) << c.name << " in " << units;

        const int n = static_cast<int>(c.chars.size());
        EXPECT_EQ(UIUtils::shortenName(s, n), s) << c.name;
        if (n >= 3) {
            std::string shortened;
            for (int i = 0; i < n - 3; ++i) shortened += c.chars[static_cast<std::size_t>(i)].bytes;
            EXPECT_EQ(UIUtils::shortenName(s, n - 1), shortened + "..") << c.name;
        }
        if (!c.chars.empty()) {
            EXPECT_EQ(UIUtils::removeSurname("Ali " + s), "Ali " + c.chars[0].bytes + ".") << c.name;
            EXPECT_EQ(GenelUtils::removeSurname("Ali " + c.chars[0].bytes + "."), "Ali") << c.name;
        }
    }
}

TEST(TextSteps, AStrayByteIsNoVowel) {
    // 0xFC alone is ill-formed, not the letter ü it would be in Latin-1.
    EXPECT_EQ(GenelUtils::findYKaynasma("Kt\xFC"), "'e");
    EXPECT_EQ(GenelUtils::findYKaynasma("Kt\xC3\xBC"), "'ye");
}

}  // namespace
}  // namespace okey
