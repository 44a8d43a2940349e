/*
 * Builds and tears down one run of the client's store side over scripted stores and a recording
 * socket. The constructor clears process-wide state and puts the dialog recorder in the dialog's
 * place; prepare() then picks the platform and maps the stores, the model and the reply commands.
 * start() goes on to set the store up and drain its loop. Tests script failures on the fakes
 * before those calls, then read the outcome through sent(), events() and logged().
 */
#include "StoreFixture.h"

#include <algorithm>

#include "commands/response/CreateMobileOrderRespCmd.h"
#include "commands/response/VerifyAndroidPurchaseRespCmd.h"
#include "commands/response/VerifyIOSPurchaseRespCmd.h"
#include "app/ProcessState.h"
#include "events/ServerResponse.h"

namespace okey::testing {

StoreRig::StoreRig() {
    resetProcessState();
    // The list is static and outlives a rig, so openings from an earlier case would otherwise be
    // counted in this one.
    DialogRecorder::shown.clear();
    root = std::make_shared<platform::display::Sprite>();
    ViewManager::instance().init(root);
    ViewManager::instance().mapViewClass(ViewKeys::DIALOG, [] { return std::make_shared<DialogRecorder>(); });
    UserInfo::fbId = "1001";
    fake.appStore.catalogue = iosCatalogue();
    fake.googlePlay.catalogue = androidCatalogue();
}

StoreRig::~StoreRig() {
    resetProcessState();
    DialogRecorder::shown.clear();
}

void StoreRig::prepare(const std::string& maker, bool connected) {
    useMaker(maker);
    n.injector.mapValue<platform::services::AppStore>(fake.appStore);
    n.injector.mapValue<platform::services::GooglePlay>(fake.googlePlay);
    n.injector.mapSingleton<AppPurchases>();
    n.commands.map<CreateMobileOrderRespCmd>(std::string(ServerResponse::CREATE_MOBILE_ORDER));
    n.commands.map<VerifyAndroidPurchaseRespCmd>(std::string(ServerResponse::VERIFY_ANDROID_PURCHASE));
    n.commands.map<VerifyIOSPurchaseRespCmd>(std::string(ServerResponse::VERIFY_IOS_PURCHASE));
    // Types are kept in dispatch order with repeats, which lets events() tell one announcement
    // from two.
    for (const char* t : {PostEvent::IN_APP_PRODUCTS_LOADED, PostEvent::IN_APP_PURCHASE_INITIATED,
                          PostEvent::IN_APP_PURCHASE_FAILED, PostEvent::IN_APP_PURCHASE_SUCCESSFUL})
        listeners += n.bus.listen(t, [this](platform::mvc::Event& e) { raised.push_back(e.type()); });
    if (connected) n.connect();
    // purchases() needs the singleton mapping made above. The fixed reading keeps values taken
    // from this clock repeatable.
    purchases().msSinceStart = [] { return std::int64_t{4711}; };
}

void StoreRig::start(const std::string& maker, bool connected) {
    prepare(maker, connected);
    purchases().init();
    // No ids are given, so the model falls back to the platform's defaults.
    purchases().setProducts(std::nullopt);
    pump();
}

std::vector<Json> StoreRig::sent() {
    // The messages are copied before the socket is cleared, so the next call returns only newer
    // ones.
    auto messages = n.socket->messages();
    n.socket->clearWritten();
    for (auto& m : messages) m.erase("ts");
    return messages;
}

int StoreRig::events(const std::string& type) const {
    return static_cast<int>(std::count(raised.begin(), raised.end(), type));
}

bool StoreRig::logged(const std::string& part) const {
    const auto& lines = LogTracker::instance().lines();
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(part) != l.npos; });
}

}  // namespace okey::testing
