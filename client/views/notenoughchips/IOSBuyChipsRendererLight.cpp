/*
 * Shortens App Store titles and prices for a row by replacing one piece of text in each.
 */
#include "views/notenoughchips/IOSBuyChipsRendererLight.h"

namespace okey {

namespace {
std::string replaceFirst(std::string text, std::string_view part, std::string_view with) {
    // Just the first match is replaced; a text without the part comes back unchanged.
    if (const auto at = text.find(part); at != std::string::npos) text.replace(at, part.size(), with);
    return text;
}
}  // namespace

std::string IOSBuyChipsRendererLight::chipTextFor(const std::string& title) { return replaceFirst(title, " Çip", ""); }

std::string IOSBuyChipsRendererLight::priceTextFor(const std::string& priceText) {
    return replaceFirst(priceText, "TRY", "TL");
}

std::string IOSBuyChipsRendererLight::chipTextOf(const MobileProduct& product) const {
    return chipTextFor(product.title());
}

std::string IOSBuyChipsRendererLight::priceTextOf(const MobileProduct& product) const {
    // A pack without its App Store item shows an empty price.
    return product.iosItem() ? priceTextFor(product.iosItem()->priceText) : std::string{};
}

}  // namespace okey
