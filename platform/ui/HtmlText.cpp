/*
 * Splits lightly marked-up text into runs in one pass from left to right, and escapes plain text
 * for the way in. Characters and decoded entities gather in one buffer, which becomes a run at
 * each bold tag, each line break and the end of the input. Only the caller's bold flag outlives a
 * call, so a tag cut in two between pieces is read as text.
 */
#include "platform/ui/HtmlText.h"

#include <cctype>
#include <charconv>
#include <cstdint>

#include "platform/core/Utf8.h"

namespace platform::ui {
namespace {

// A numeric reference to NUL reads as U+FFFD, as in HTML; the rest is the common encoding rule.
void appendUtf8(std::string& out, std::uint32_t cp) {
    core::utf8::append(out, cp == 0 ? core::utf8::kReplacement : cp);
}

// Decodes the entity starting at html[i] == '&'; returns the characters consumed, 0 if none.
std::size_t decodeEntity(std::string_view html, std::size_t i, std::string& out) {
    const auto semi = html.find(';', i + 1);
    // A semicolon further off is left to the surrounding prose. The longest code point form,
    // &#x10FFFF;, has its semicolon nine places after the '&' and fits.
    if (semi == std::string_view::npos || semi - i > 10) return 0;
    const auto name = html.substr(i + 1, semi - i - 1);
    static constexpr std::pair<std::string_view, char> named[] = {
        {"amp", '&'}, {"lt", '<'}, {"gt", '>'}, {"quot", '"'}, {"apos", '\''}};
    for (const auto& [n, c] : named)
        if (name == n) {
            out += c;
            return semi - i + 1;
        }
    if (name.size() >= 2 && name[0] == '#') {
        const bool hex = name[1] == 'x' || name[1] == 'X';
        const auto digits = name.substr(hex ? 2 : 1);
        std::uint32_t cp = 0;
        const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), cp, hex ? 16 : 10);
        // from_chars stops without an error at a character it can't use, so the end is checked
        // too: "&#12a;" reads 12, stops at 'a' and is refused.
        if (ec != std::errc{} || end != digits.data() + digits.size() || digits.empty()) return 0;
        appendUtf8(out, cp);
        return semi - i + 1;
    }
    return 0;
}

// Stops at the first character that is neither letter nor digit, which drops attributes: "BR /"
// gives "br", "/B" gives "/b", and " b" gives an empty name.
std::string lowerTagName(std::string_view tag) {
    std::string name;
    for (char c : tag) {
        if (c == '/' && name.empty()) {
            name += c;
            continue;
        }
        if (!std::isalnum(static_cast<unsigned char>(c))) break;
        name += char(std::tolower(static_cast<unsigned char>(c)));
    }
    return name;
}

}  // namespace

std::vector<HtmlRun> HtmlText::parse(std::string_view html, bool& bold) {
    std::vector<HtmlRun> runs;
    std::string text;
    auto flush = [&] {
        if (!text.empty()) runs.push_back({std::move(text), bold, false});
        text.clear();
    };
    for (std::size_t i = 0; i < html.size();) {
        const char c = html[i];
        if (c == '&') {
            if (const auto n = decodeEntity(html, i, text)) {
                i += n;
                continue;
            }
        } else if (c == '<') {
            const auto close = html.find('>', i + 1);
            if (close != std::string_view::npos) {
                const auto name = lowerTagName(html.substr(i + 1, close - i - 1));
                if (name == "b" || name == "/b") {
                    // The buffered text must go out before the flag changes, or it would take on
                    // the new weight.
                    flush();
                    bold = name == "b";
                } else if (name == "br" || name == "/br") {
                    flush();
                    runs.push_back({{}, bold, true});
                } else if (name.empty() || !std::isalpha(static_cast<unsigned char>(name.back()))) {
                    text += c;  // not a tag at all ("a < b > c")
                    ++i;
                    continue;
                }
                i = close + 1;
                continue;
            }
        }
        text += c;
        ++i;
    }
    flush();
    return runs;
}

// Does not reread its own output, so the '&' of an added entity is not escaped again.
std::string HtmlText::escape(std::string_view plain) {
    std::string out;
    out.reserve(plain.size());
    for (char c : plain) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            case '\'': out += "&apos;"; break;
            default: out += c;
        }
    }
    return out;
}

}  // namespace platform::ui
