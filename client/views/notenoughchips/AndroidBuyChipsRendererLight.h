#pragma once
#include "views/notenoughchips/BuyChipsRenderer.h"

namespace okey {

// Google Play packs: the title up to its first "Çip" and one character more ("5,000 Çip " of
// "5,000 Çip (Kestrova)"), and the price as the store gives it.
class AndroidBuyChipsRendererLight : public BuyChipsRenderer {
public:
    // Counted in characters, never cutting one; a title without "Çip" gives its first three.
    static std::string chipTextFor(const std::string& title);

protected:
    std::string chipTextOf(const MobileProduct& product) const override;
    std::string priceTextOf(const MobileProduct& product) const override;
};

}  // namespace okey
