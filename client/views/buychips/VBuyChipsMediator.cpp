/*
 * Consumes the back key: the store starts sliding down, and later listeners do not act on the same
 * press.
 */
#include "views/buychips/VBuyChipsMediator.h"

#include "events/AppEvent.h"
#include "utils/ViewManager.h"

namespace okey {

void VBuyChipsMediator::onRegister() {
    listen(AppEvent::PRESSED_BACK, [this](platform::mvc::Event& e) {
        ViewManager::instance().animateToBottom(view());
        e.stopImmediatePropagation();
    });
}

}  // namespace okey
