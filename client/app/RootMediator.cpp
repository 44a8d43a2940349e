#include "app/RootMediator.h"

#include "constants/ViewKeys.h"
#include "events/AppEvent.h"
#include "events/PostEvent.h"
#include "events/ViewEvent.h"
#include "models/Lobby.h"
#include "platform/core/Runtime.h"
#include "platform/display/Stage.h"
#include "utils/ViewManager.h"

namespace okey {

void RootMediator::onRegister() {
    auto root = std::static_pointer_cast<platform::display::Sprite>(view().ptr());
    ViewManager::instance().init(root);

    keep(view().connect(ViewEvent::ROOT_CREATED, [this](platform::core::DispatchEvent&) {
        AppEvent ready(AppEvent::ROOT_READY);
        dispatch(ready);
        // Until a login screen exists there is nothing to wait for: show the background now.
        if (!ViewManager::instance().getView(ViewKeys::LOGIN)) view().appInitialized();
    }));
    listen(PostEvent::LOGIN_SHOWN, [this](platform::mvc::Event&) { view().appInitialized(); });
    // Whatever screen is up: a restart drops the connection, so no waiting join is answered.
    listen(PostEvent::RESTARTING_APP, [this](platform::mvc::Event&) { inject<Lobby>().forgetPendingJoins(); });
    // The room list opens the table list itself while it is shown; a panel over it reopens the
    // table list instead when it slides down.
    listen(PostEvent::JOINED_ROOM, [](platform::mvc::Event&) {
        ViewManager::instance().reopenInstead(ViewKeys::ROOM_LIST, ViewKeys::GAME_LIST);
    });

    // The back key arrives on the stage as a key event.
    if (auto* runtime = platform::core::Runtime::current()) {
        keep(runtime->stage().connect("keyDown", [this](platform::core::DispatchEvent& e) {
            auto* key = dynamic_cast<platform::core::KeyEvent*>(&e);
            if (!key || key->keyCode != platform::core::keys::Back) return;
            e.preventDefault();
            e.stopImmediatePropagation();
            backPressed();
        }));
        // The runtime has already stopped or started itself when these fire.
        keep(runtime->deactivated.connect([this] { deactivated(); }));
        keep(runtime->activated.connect([this] { activated(); }));
    }
}

std::int64_t RootMediator::now() const {
    auto* runtime = platform::core::Runtime::current();
    return runtime ? runtime->getTimer() : 0;
}

void RootMediator::deactivated() {
    lastDeactivation_ = now();
    AppEvent e(AppEvent::APP_DEACTIVATED);
    dispatch(e);
}

void RootMediator::activated() {
    AppEvent e(AppEvent::APP_ACTIVATED);
    // Before any deactivation this is the time since launch.
    e.args = static_cast<double>(now() - lastDeactivation_) / 1000.0;
    dispatch(e);
}

bool RootMediator::backPressed() {
    AppEvent e(AppEvent::PRESSED_BACK);
    dispatch(e);
    return true;
}

}  // namespace okey
