#include "views/dialog/VDialogMediator.h"

#include "constants/ViewKeys.h"
#include "events/AppEvent.h"
#include "objects/DialogParams.h"
#include "utils/ViewManager.h"

namespace okey {

void VDialogMediator::onRegister() {
    DialogParams p;
    if (const auto* given = view().paramsAs<DialogParams>()) p = *given;
    view().onRegister(p.title, p.message, p.acceptLabel, p.acceptFunc, p.declineLabel, p.declineFunc);
    // Not stopped: every other screen listening for the key hears the same press.
    listen(AppEvent::PRESSED_BACK, [](platform::mvc::Event&) { ViewManager::instance().closeView(ViewKeys::DIALOG); });
}

void VDialogMediator::onRemove() { view().onRemove(); }

}  // namespace okey
