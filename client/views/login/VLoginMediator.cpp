/*
 * Connects the login view with the Facebook model: events make the view show the model's state,
 * and the view's signals start the sign-in. All listeners are in place before view().onRegister(),
 * because that call may emit initFacebookSignal at once.
 */
#include "views/login/VLoginMediator.h"

#include "events/AppEvent.h"
#include "events/PostEvent.h"
#include "models/Facebook.h"
#include "objects/MockData.h"
#include "platform/services/AppHost.h"
#include "utils/DeviceUtils.h"

namespace okey {

void VLoginMediator::onRegister() {
    auto& fb = inject<Facebook>();
    // has() is asked first, so without an AppHost the guest button is simply not allowed.
    view().guestAllowed =
        injector().has<platform::services::AppHost>() && inject<platform::services::AppHost>().debuggerRuntime();

    listen(AppEvent::STARTUP_PROGRESS, [this, &fb](platform::mvc::Event&) { view().showState(fb.state()); });
    listen(AppEvent::NETWORK_LOST, [this](platform::mvc::Event&) { view().noConnection(); });
    listen(AppEvent::NETWORK_RESTORED, [this, &fb](platform::mvc::Event&) {
        // A model already initialized is not started again; its present state replaces the
        // no-network notice.
        if (!fb.initialized()) fb.init();
        else view().showState(fb.state());
    });
    listen(AppEvent::PRESSED_BACK, [](platform::mvc::Event&) { DeviceUtils::instance().checkExit(); });
    connect(view().initFacebookSignal, [&fb] { fb.init(); });
    connect(view().facebookLoginSignal, [&fb] { fb.login(); });
    connect(view().guestLoginSignal, [this] { guestLogin(); });

    view().onRegister();
    PostEvent shown(PostEvent::LOGIN_SHOWN);
    dispatch(shown);
}

void VLoginMediator::guestLogin() {
    // Only a debug run on a device without Facebook shows the button; guard the road too.
    if (!view().guestAllowed) return;
    MockData::fillTestUsers();
    // Users and flag are set before CAN_CONNECT goes out, so its listeners find both ready.
    inject<Facebook>().setUserInfoFetched(true);
    AppEvent connect(AppEvent::CAN_CONNECT);
    dispatch(connect);
}

}  // namespace okey
