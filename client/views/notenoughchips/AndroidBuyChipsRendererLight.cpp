/*
 * Cuts the chip amount out of a store title and passes the store's price text on unchanged.
 */
#include "views/notenoughchips/AndroidBuyChipsRendererLight.h"

#include "utils/TextUtils.h"

namespace okey {

std::string AndroidBuyChipsRendererLight::chipTextFor(const std::string& title) {
    // "Ç" takes two bytes in UTF-8, so positions are counted in wide characters.
    const std::wstring wide = TextUtils::widen(title);
    const std::wstring word = TextUtils::widen("Çip");
    const auto at = wide.find(word);
    // Without the word the count runs from "not found" (-1): three characters.
    const std::size_t length = at == std::wstring::npos ? 3 : at + word.size() + 1;
    // For "5,000 Çip" the length is 6 + 3 + 1 = 10; substr() stops at the ninth character.
    return TextUtils::narrow(wide.substr(0, length));
}

std::string AndroidBuyChipsRendererLight::chipTextOf(const MobileProduct& product) const {
    return chipTextFor(product.title());
}

std::string AndroidBuyChipsRendererLight::priceTextOf(const MobileProduct& product) const {
    return product.androidItem() ? product.androidItem()->priceText : std::string{};
}

}  // namespace okey
