#pragma once
// The store model on the connection's singletons (over a RecordingSocket), the scripted App Store
// and Google Play, the store's reply commands, and a dialog stand-in that keeps every opening.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/KestrovaMobile.h"
#include "constants/AppConstants.h"
#include "constants/Platforms.h"
#include "constants/ViewKeys.h"
#include "events/PostEvent.h"
#include "models/AppPurchases.h"
#include "models/UserInfo.h"
#include "objects/DialogParams.h"
#include "platform/testing/FakeServices.h"
#include "support/NetFixture.h"
#include "utils/ViewManager.h"
#include "utils/log/LogTracker.h"
#include "ui/View.h"

namespace okey::testing {

using Json = nlohmann::ordered_json;

// Takes the dialog's key: keeps what each opening asked for.
class DialogRecorder : public View {
public:
    void setParams(std::any p) override {
        if (const auto* d = std::any_cast<DialogParams>(&p)) shown.push_back(*d);
        View::setParams(std::move(p));
    }
    static inline std::vector<DialogParams> shown;
};

// The platform as start-up takes it from the device maker setting: a maker naming iOS runs the
// App Store, any other Google Play.
inline void useMaker(const std::string& maker) {
    AppConstants::DEVICE_MAKER = maker;
    UserInfo::platform = KestrovaMobile::platformFor(AppConstants::DEVICE_MAKER);
    UserInfo::isIOS = UserInfo::platform == Platforms::IOS;
}

inline std::vector<platform::services::AppStoreProduct> iosCatalogue() {
    return {{"com.tolvane.kestrova.chip.ios.1", "50,000 Çip", "9.99 TRY"},
            {"com.tolvane.kestrova.chip.ios.2", "1,000,000 Çip", "99.99 TRY"},
            {"com.tolvane.kestrova.chip.ios.3", "250,000 Çip", "29.99 TRY"}};
}
inline std::vector<platform::services::GooglePlayItem> androidCatalogue() {
    return {{"com.tolvane.kestrova.chip.and.1", "10,000 Çip (Kestrova)", "4.99 TRY", 4990000},
            {"com.tolvane.kestrova.chip.and.2", "2,500,000 Çip (Kestrova)", "199.99 TRY", 199990000},
            {"com.tolvane.kestrova.chip.and.3", "100,000 Çip (Kestrova)", "19.99 TRY", 19990000}};
}

// One run of the app's store side; tests make one per case.
class StoreRig {
public:
    StoreRig();
    ~StoreRig();
    StoreRig(const StoreRig&) = delete;
    StoreRig& operator=(const StoreRig&) = delete;

    // Sets the platform, maps the stores, the model and its commands, and connects.
    void prepare(const std::string& maker, bool connected = true);
    // prepare(), then sets the store up with the default ids and delivers its start-up notices.
    void start(const std::string& maker, bool connected = true);

    AppPurchases& purchases() { return n.injector.get<AppPurchases>(); }
    // Runs the store notices that are due.
    void pump() { fake.loop.drain(); }
    // A server message through the router, as it arrives.
    void arrive(Json message) { n.router().redirect(message); }
    // What the client sent since the last call, with "ts" taken out.
    std::vector<Json> sent();
    int events(const std::string& type) const;
    bool logged(const std::string& part) const;
    MobileProductPtr product(std::size_t i) { return (*purchases().products())[i]; }

    platform::testing::FakeServices fake;
    testsupport::NetFixture n;
    std::vector<std::string> raised;
    platform::core::ConnectionBag listeners;
    std::shared_ptr<platform::display::Sprite> root;
};

}  // namespace okey::testing
