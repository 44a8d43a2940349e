#include "models/ChatUtils.h"

#include <array>
#include <regex>

#include "models/ChatManager.h"
#include "utils/GenelUtils.h"
#include "utils/TextUtils.h"

namespace okey {

namespace {

// The bad-word expressions, applied in this order, each to the result of the one before. The
// capital Turkish letters are listed beside the small ones: case folding covers ASCII only.
// An alternative opening with a blank or a non-word character eats that character with the word.
#define NW L"[^A-Za-z0-9_]"
#define WS L"[ \\t]"
const std::array<const wchar_t*, 5> kBadWords = {
    // 4 anywhere, 2 anchored; the last may take a following word with it.
    L"s[iıİI]kt[iıİI]r|[o0]r[o0]s[bp]u+|yarr+a+[kğ]|amc[ıiIİ]k|" WS L"a+m+k+|" NW L"am[ıiIİ]n[ae](" NW L"+[A-Za-z]+)?",
    // 3 anchored.
    WS L"p[iİI]ç+|" NW L"[iİI]bne|" NW L"pezeven[kg]",
    // 8 anywhere.
    L"f+u+c+k+|b[i1]tch|yav[şŞs]ak|[şŞs]erefs[iİI]z|kahpe|gavat|p[uüÜ][şŞ]t|dalyarak",
    // 2 anywhere, 3 anchored.
    L"a+s+s+h+o+l+e+|s[üÜu]rt[üÜu]k|" WS L"o[çÇ]+|" NW L"ana+n+[ıiIİ]+ *s[iıİI]k|" NW L"yarak",
    // 4 anchored, 3 of them with the character after the word; "sık" (often) is no bad word.
    WS L"g[öÖ]t" WS L"|" NW L"s[iİ]k" WS L"|" NW L"aq" NW L"|" NW L"g[öÖ]tveren",
};
#undef NW
#undef WS

const std::array<std::wregex, 5>& badWords() {
    static const std::array<std::wregex, 5> res = [] {
        std::array<std::wregex, 5> r;
        for (std::size_t i = 0; i < kBadWords.size(); ++i)
            r[i] = std::wregex(kBadWords[i], std::regex::ECMAScript | std::regex::icase);
        return r;
    }();
    return res;
}

bool isSpace(wchar_t c) {
    return c == L' ' || (c >= L'\t' && c <= L'\r') || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000 ||
           c == 0xFEFF;
}

std::wstring trimWide(std::wstring_view s) {
    std::size_t b = 0, e = s.size();
    while (b < e && isSpace(s[b])) ++b;
    while (e > b && isSpace(s[e - 1])) --e;
    return std::wstring(s.substr(b, e - b));
}

bool isAsciiAlnum(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }
char lowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Entries this short and made of letters only are whole words, not fragments: squeezed into the
// rest of the line they would hit ordinary words ("tatlı", "mutlu", "otel").
constexpr std::size_t kWordEntryMax = 3;

bool lettersOnly(std::string_view s) {
    for (char c : s)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))) return false;
    return true;
}

}  // namespace

std::string ChatUtils::trim(std::optional<std::string_view> text) {
    if (!text) return {};
    return TextUtils::narrow(trimWide(TextUtils::widen(*text)));
}

std::string ChatUtils::cut(std::string_view text) { return GenelUtils::cutUtf16(text, CHAT_MAX_LENGTH); }

std::string ChatUtils::filterBadWords(std::optional<std::string_view> text) {
    if (!text) return {};
    std::wstring s = L" " + TextUtils::widen(*text) + L" ";
    for (const auto& re : badWords()) s = std::regex_replace(s, re, L"***");
    return TextUtils::narrow(trimWide(s));
}

bool ChatUtils::saleControl(std::string_view text) {
    std::string squeezed;
    std::string lowered;  // spaces kept, for the whole-word entries
    for (char c : text) {
        lowered.push_back(lowerAscii(c));
        if (c != ' ' && isAsciiAlnum(c)) squeezed.push_back(lowerAscii(c));
    }
    // Words of the line: runs of letters, a Turkish letter counting as one.
    std::set<std::string> words;
    std::string word;
    for (char c : lowered) {
        const bool letter = (c >= 'a' && c <= 'z') || (static_cast<unsigned char>(c) >= 0x80);
        if (letter) {
            word.push_back(c);
        } else if (!word.empty()) {
            words.insert(std::move(word));
            word.clear();
        }
    }
    if (!word.empty()) words.insert(std::move(word));

    for (std::string_view entry : ChatManager::SALE_WORDS) {
        std::string e;
        for (char c : entry) e.push_back(lowerAscii(c));
        if (e.size() <= kWordEntryMax && lettersOnly(e) ? words.contains(e) : squeezed.find(e) != std::string::npos)
            return true;
    }
    return false;
}

bool ChatUtils::numberControl(std::string_view text) {
    const std::string digits = removeNonNumeric(text);
    for (auto n : ChatManager::PHONE_NUMBERS)
        if (digits.find(std::to_string(n)) != std::string::npos) return true;
    return false;
}

std::string ChatUtils::removeNonNumeric(std::string_view text) {
    std::string out;
    for (char c : text)
        if (c >= '0' && c <= '9') out.push_back(c);
    return out;
}

}  // namespace okey
