#include "utils/UIUtils.h"

#include <cstdio>
#include <memory>
#include <vector>

#include "constants/ViewKeys.h"
#include "objects/DialogParams.h"
#include "utils/CurrencyFormatter.h"
#include "utils/ViewManager.h"

namespace okey {
namespace {

std::unique_ptr<CurrencyFormatter>& formatter() {
    static std::unique_ptr<CurrencyFormatter> f;
    return f;
}

const CurrencyFormatter& fmt() {
    // The kit is initialised at start-up before any screen; a formatter made here keeps an early
    // caller (a test, a log line) from dereferencing nothing.
    if (!formatter()) UIUtils::init();
    return *formatter();
}

// Byte offsets of the first `count` code points of UTF-8 text; names must never be cut inside
// a character.
std::size_t codePointPrefix(std::string_view s, std::size_t count) {
    std::size_t i = 0;
    for (std::size_t n = 0; n < count && i < s.size(); ++n) {
        ++i;
        while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) ++i;
    }
    return i;
}

std::size_t codePointCount(std::string_view s) {
    std::size_t n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

}  // namespace

void UIUtils::init() {
    if (!formatter()) formatter() = std::make_unique<CurrencyFormatter>();
}

std::string UIUtils::currency(double amount) { return fmt().format(amount); }

std::string UIUtils::currencyPlain(double amount) { return fmt().formatPlain(amount); }

std::string UIUtils::currencyWithM(double value, int digits) {
    if (value > 999999) {
        char buf[400];
        std::snprintf(buf, sizeof buf, "%.*f", digits < 0 ? 0 : digits, value / 1000000.0);
        return std::string(buf) + "M+";
    }
    return currencyPlain(value);
}

double UIUtils::parseCurrency(std::string_view value) { return fmt().parse(value); }

std::string UIUtils::shortenName(std::string_view name, int maxChars) {
    if (maxChars < 2 || codePointCount(name) <= static_cast<std::size_t>(maxChars)) return std::string(name);
    return std::string(name.substr(0, codePointPrefix(name, static_cast<std::size_t>(maxChars - 2)))) + "..";
}

std::string UIUtils::removeSurname(std::string_view word) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    while (true) {
        const auto blank = word.find(' ', start);
        pieces.push_back(word.substr(start, blank == std::string_view::npos ? std::string_view::npos : blank - start));
        if (blank == std::string_view::npos) break;
        start = blank + 1;
    }
    if (pieces.size() < 2) return std::string(word);
    const std::string_view last = pieces.back();
    return std::string(pieces.front()) + " " + std::string(last.substr(0, codePointPrefix(last, 1))) + ".";
}

void UIUtils::showDialog(std::string title, std::string message, std::string acceptLabel,
                         std::function<void()> acceptFunc, std::string declineLabel,
                         std::function<void()> declineFunc) {
    DialogParams params{std::move(title),      std::move(message),    std::move(acceptLabel),
                        std::move(declineLabel), std::move(acceptFunc), std::move(declineFunc)};
    ViewManager::instance().openView(ViewKeys::DIALOG, std::move(params));
}

void UIUtils::notEnoughChips(std::string message) {
    ViewManager::instance().openView(ViewKeys::BUY_CHIPS, std::move(message));
}

}  // namespace okey
