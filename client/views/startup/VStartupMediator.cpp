/*
 * Turns the end of the splash's cycle into a request to connect, sent at once while a restart is
 * allowed and otherwise after the dialog's button is pressed.
 */
#include "views/startup/VStartupMediator.h"

#include "events/AppEvent.h"
#include "net/ConnectionManager.h"
#include "utils/DeviceUtils.h"
#include "constants/ViewKeys.h"
#include "utils/RequiredDialog.h"
#include "utils/ViewManager.h"

namespace okey {

void VStartupMediator::onRegister() {
    listen(AppEvent::PRESSED_BACK, [](platform::mvc::Event&) { DeviceUtils::instance().checkExit(); });
    // Connected before the view sets itself up, so an end of cycle cannot be missed.
    connect(view().proceedSignal, [this] { proceed(); });
    view().onRegister();
}

void VStartupMediator::proceed() {
    auto& cm = inject<ConnectionManager>();
    auto& bus = this->bus();
    // Holds the bus rather than this mediator, so the dialog's button does not depend on the
    // mediator still existing.
    auto canConnect = [&bus] {
        AppEvent ev(AppEvent::CAN_CONNECT);
        bus.dispatch(ev);
    };
    if (cm.canRestartApp()) {
        canConnect();
        return;
    }
    RequiredDialog::show(
        ASK_TITLE, ASK_MESSAGE, ASK_BUTTON,
        [&cm, canConnect] {
            cm.resetRestarting();
            canConnect();
        },
        [&cm] { return !cm.canRestartApp() && ViewManager::instance().isOpen(ViewKeys::STARTUP); });
}

void VStartupMediator::onRemove() { view().onRemove(); }

}  // namespace okey
