#include "views/notenoughchips/VNotEnoughChipsMeditator.h"

#include "events/AppEvent.h"
#include "events/PostEvent.h"
#include "models/AppPurchases.h"
#include "utils/ViewManager.h"

namespace okey {

void VNotEnoughChipsMeditator::onRegister() {
    // The popup leaves the display before its mediator goes: from then on it hears nothing.
    const auto whileOpen = [this](void (VNotEnoughChipsMeditator::*handler)()) {
        // The open test runs when an event arrives, not when its listener is made, so a popup that
        // closes later goes quiet.
        return [this, handler](platform::mvc::Event&) {
            if (view().isOpen()) (this->*handler)();
        };
    };
    listen(PostEvent::IN_APP_PURCHASE_INITIATED, whileOpen(&VNotEnoughChipsMeditator::purchaseInitiated));
    listen(PostEvent::IN_APP_PRODUCTS_LOADED, whileOpen(&VNotEnoughChipsMeditator::productsLoaded));
    listen(PostEvent::IN_APP_PURCHASE_FAILED, whileOpen(&VNotEnoughChipsMeditator::purchaseFailed));
    listen(PostEvent::IN_APP_PURCHASE_SUCCESSFUL, whileOpen(&VNotEnoughChipsMeditator::purchaseSuccessful));
    listen(
        AppEvent::PRESSED_BACK,
        [this](platform::mvc::Event& e) {
            // Stopped before the press is handled, so it goes no further even when the popup is
            // already closing and pressedBack does nothing.
            e.stopImmediatePropagation();
            pressedBack();
        },
        BACK_KEY_PRIORITY);
    view().onRegister();
    connect(view().buyItemSignal, [this](const MobileProductPtr& product) { onBuyItem(product); });
    auto& purchases = inject<AppPurchases>();
    if (!purchases.areProductsReady()) {
        purchases.getProducts();
        view().loadingProducts();
    } else {
        view().setProducts(*purchases.products());
    }
}

void VNotEnoughChipsMeditator::purchaseInitiated() { view().purchaseInitiated(); }
void VNotEnoughChipsMeditator::purchaseFailed() { view().purchaseFailed(); }
void VNotEnoughChipsMeditator::purchaseSuccessful() { view().purchaseSuccessful(); }
void VNotEnoughChipsMeditator::productsLoaded() {
    // A null list leaves the popup as it is.
    if (auto* products = inject<AppPurchases>().products()) view().setProducts(*products);
}

// The key is the popup's alone while it is open, a dialog over it included: the popup slides
// away and the dialog stays for its own button.
void VNotEnoughChipsMeditator::pressedBack() {
    if (!view().isClosing()) ViewManager::instance().animateToBottom(view());
}

void VNotEnoughChipsMeditator::onBuyItem(const MobileProductPtr& product) {
    inject<AppPurchases>().startPurchase(product);
}

void VNotEnoughChipsMeditator::onRemove() {
    // Cuts every listener of the signal, not just the one made in onRegister, which connects anew
    // at the next registration.
    view().buyItemSignal.disconnectAll();
    view().onRemove();
}

}  // namespace okey
