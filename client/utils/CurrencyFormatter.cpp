/*
 * Turns amounts into grouped decimal text and reads such text back. Both writers share one path:
 * formatPlain rounds, trims and groups, and format only slips the dollar sign in behind a leading
 * minus. parse goes the other way, taking off blanks, minus and dollar sign in that order before
 * it checks the digits. The two-decimal limit holds for writing only; parse accepts a longer
 * fraction.
 */
#include "utils/CurrencyFormatter.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

namespace okey {
namespace {

// The first group takes the remainder so that all later ones have three digits: "1234567" has 7 %
// 3 = 1 and becomes "1", "234", "567". A length divisible by three starts with a full group, which
// avoids a leading comma.
std::string group(std::string_view digits) {
    std::string out;
    out.reserve(digits.size() + digits.size() / 3);
    const std::size_t lead = digits.size() % 3 == 0 ? 3 : digits.size() % 3;
    out.append(digits.substr(0, lead));
    for (std::size_t i = lead; i < digits.size(); i += 3) {
        out += ',';
        out.append(digits.substr(i, 3));
    }
    return out;
}

bool allDigits(std::string_view s) {
    if (s.empty()) return false;
    for (char c : s)
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    return true;
}

}  // namespace

std::string CurrencyFormatter::formatPlain(double amount) const {
    // Amounts are chips: nothing should pass a non-number, but a NaN must not reach the screen.
    if (!std::isfinite(amount)) amount = 0;
    // The largest double has 309 digits before the point, so the point, two decimals and the
    // terminator still fit.
    char buf[400];
    // The sign is left out here and put back below, so group() receives digits only.
    std::snprintf(buf, sizeof buf, "%.*f", MAX_DECIMALS, std::fabs(amount));
    std::string_view text(buf);
    const auto dot = text.find('.');
    std::string_view whole = text.substr(0, dot);
    std::string_view frac = dot == std::string_view::npos ? std::string_view() : text.substr(dot + 1);
    while (!frac.empty() && frac.back() == '0') frac.remove_suffix(1);

    // -0.001 prints as "0.00" and trims to "0"; the test on the trimmed text keeps it from showing
    // as "-0".
    const bool negative = amount < 0 && !(whole == "0" && frac.empty());
    std::string out = negative ? "-" : "";
    out += group(whole);
    if (!frac.empty()) {
        out += '.';
        out.append(frac);
    }
    return out;
}

std::string CurrencyFormatter::format(double amount) const {
    const std::string plain = formatPlain(amount);
    const bool negative = !plain.empty() && plain.front() == '-';
    std::string out;
    out.reserve(plain.size() + 2);
    if (negative) out.push_back('-');
    out.push_back('$');
    // Starts at 1 for a negative amount, because its minus has already been written before the
    // "$".
    out.append(plain, negative ? 1 : 0, std::string::npos);
    return out;
}

double CurrencyFormatter::parse(std::string_view text) const {
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    bool negative = false;
    if (!text.empty() && text.front() == '-') {
        negative = true;
        text.remove_prefix(1);
    }
    if (!text.empty() && text.front() == '$') text.remove_prefix(1);

    const auto dot = text.find('.');
    std::string_view whole = text.substr(0, dot);
    std::string_view frac = dot == std::string_view::npos ? std::string_view() : text.substr(dot + 1);
    // A point needs at least one digit after it, so "5." is refused. A second point lands in this
    // part and fails the digit test as well.
    if (dot != std::string_view::npos && !allDigits(frac)) return nan;

    std::string digits;
    if (whole.find(',') == std::string_view::npos) {
        if (!allDigits(whole)) return nan;
        digits = whole;
    } else {
        // Grouped: 1-3 digits, then groups of exactly three.
        std::size_t start = 0;
        bool first = true;
        while (true) {
            const auto comma = whole.find(',', start);
            std::string_view part =
                whole.substr(start, comma == std::string_view::npos ? whole.size() - start : comma - start);
            // "1,234" passes, while "1234,567" fails on its first part and "1,23" on its second. A
            // trailing comma leaves an empty part, which allDigits refuses.
            if (!allDigits(part) || (first ? part.size() > 3 : part.size() != 3)) return nan;
            digits.append(part);
            first = false;
            if (comma == std::string_view::npos) break;
            start = comma + 1;
        }
    }
    std::string number = digits;
    if (!frac.empty()) {
        number.push_back('.');
        number.append(frac);
    }
    double value = 0;
    const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
    // A number too large for a double sets ec, so it gives NaN rather than infinity.
    if (ec != std::errc() || end != number.data() + number.size()) return nan;
    return negative ? -value : value;
}

}  // namespace okey
