#pragma once
#include "platform/mvc/Mediator.h"
#include "views/notenoughchips/VNotEnoughChips.h"

namespace okey {

// Feeds the popup the store's products and purchase steps, and starts a purchase for a tapped
// pack. While it is open the back key is the popup's alone.
class VNotEnoughChipsMeditator : public platform::mvc::MediatorFor<VNotEnoughChips> {
public:
    // Above every screen's back-key listener, so the screens beneath never hear the press.
    static constexpr int BACK_KEY_PRIORITY = 1000;

    void onRegister() override;
    void onRemove() override;

private:
    void onBuyItem(const MobileProductPtr& product);
    void pressedBack();
    void purchaseInitiated();
    void productsLoaded();
    void purchaseFailed();
    void purchaseSuccessful();
};

}  // namespace okey
