#pragma once
#include "views/notenoughchips/BuyChipsRenderer.h"

namespace okey {

// App Store packs: "50,000 Çip" shows "50,000", "9.99 TRY" shows "9.99 TL".
class IOSBuyChipsRendererLight : public BuyChipsRenderer {
public:
    static std::string chipTextFor(const std::string& title);
    static std::string priceTextFor(const std::string& priceText);

protected:
    std::string chipTextOf(const MobileProduct& product) const override;
    std::string priceTextOf(const MobileProduct& product) const override;
};

}  // namespace okey
