#pragma once
// The kit every screen builds with: text forms of chip amounts and names, and the shortcuts to
// the modal dialog and the buy-chips popup.
#include <functional>
#include <string>
#include <string_view>

namespace okey {

class UIUtils {
public:
    UIUtils() = delete;

    // Makes the amount formatter; a second call changes nothing.
    static void init();

    // Chip amounts in the en_US form: currency(1000000) is "$1,000,000", currency(12.5) "$12.5".
    static std::string currency(double amount);
    static std::string currencyPlain(double amount);
    // Above 999999: millions with `digits` decimals and "M+" ("1.00M+"); otherwise currencyPlain.
    static std::string currencyWithM(double value, int digits);
    // NaN for a text that is not an en_US amount.
    static double parseCurrency(std::string_view value);

    // Longer than maxChars characters: the first maxChars - 2 and "..".
    static std::string shortenName(std::string_view name, int maxChars);
    // "Ayşe Nur Kaya" -> "Ayşe K."; one word stays whole.
    static std::string removeSurname(std::string_view word);

    // Opens the one modal dialog; a dialog already open is replaced, texts and callbacks alike.
    static void showDialog(std::string title, std::string message, std::string acceptLabel = "Tamam",
                           std::function<void()> acceptFunc = {}, std::string declineLabel = "",
                           std::function<void()> declineFunc = {});
    // Opens the buy-chips popup with `message` under the title "Yetersiz Çip".
    static void notEnoughChips(std::string message);
};

}  // namespace okey
