#pragma once
// The en_US currency form of chip amounts: "$", "," between groups of three, "." before at most
// two decimals, trailing zeros dropped. Written here rather than taken from the installed locale
// so every machine formats alike.
#include <string>
#include <string_view>

namespace okey {

class CurrencyFormatter {
public:
    static constexpr int MAX_DECIMALS = 2;

    // 1234.5 -> "$1,234.5"; amounts round to the cent. Negative amounts lead with "-".
    std::string format(double amount) const;
    // The same form without "$".
    std::string formatPlain(double amount) const;
    // Reads "1,234.5", "$1,234.5" or "1234"; NaN for anything else.
    double parse(std::string_view text) const;
};

}  // namespace okey
