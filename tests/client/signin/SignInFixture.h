/*
 * Maps the fakes and the models into one injector and records what the models raise on the bus.
 * The models are fetched through fb() and user(), while the fakes share one loop that a test
 * drains with pump(). STARTUP_PROGRESS and CAN_CONNECT are recorded from the start in states and
 * canConnect.
 */
#pragma once
// The sign-in's models on a real bus and injector with the scripted platform services.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "constants/AppConstants.h"
#include "events/AppEvent.h"
#include "events/PostEvent.h"
#include "models/AppPurchases.h"
#include "models/Experience.h"
#include "models/Lobby.h"
#include "models/UserFriends.h"
#include "models/Facebook.h"
#include "models/PushNotifications.h"
#include "models/User.h"
#include "models/UserInfo.h"
#include "platform/mvc/EventBus.h"
#include "platform/mvc/Injector.h"
#include "platform/services/ServiceLoop.h"
#include "platform/testing/FakeDevice.h"
#include "platform/testing/FakeFacebook.h"
#include "platform/testing/FakePush.h"
#include "support/NetFixture.h"
#include "support/SignInState.h"
#include "utils/DeviceUtils.h"
#include "utils/BlacklistUtils.h"
#include "utils/DailyBonusUtils.h"
#include "utils/GiftingUtils.h"
#include "utils/LuckyBonusUtils.h"
#include "utils/SettingUtils.h"
#include "models/SoundManager.h"
#include "models/VersionTracker.h"
#include "utils/log/LogTracker.h"

namespace okey::testing {

class SignInFixture : public ::testing::Test {
protected:
    SignInFixture() {
        AppConstants::APP_SECRET = "0123456789abcdef0123456789abcdef";
        AppConstants::FACEBOOK_APP_ID = "100000000000000";
        net.injector.mapValue(loop);
        net.injector.mapValue<platform::services::Facebook>(facebook);
        net.injector.mapValue<platform::services::Push>(push);
        net.injector.mapSingleton<User>();
        net.injector.mapSingleton<Lobby>();
        net.injector.mapSingleton<UserFriends>();
        net.injector.mapSingleton<AppPurchases>();
        net.injector.mapSingleton<Facebook>();
        net.injector.mapSingleton<PushNotifications>();
        // The device must be handed over before init(), which works on it.
        DeviceUtils::instance().setDevice(&device);
        DeviceUtils::instance().init();
        // The state is read when the event arrives. A test that builds its own Facebook model
        // points watched at it, and its states are then recorded instead of those of the
        // injector's model.
        record(AppEvent::STARTUP_PROGRESS, [this] { states.push_back(watched ? watched->state() : fb().state()); });
        record(AppEvent::CAN_CONNECT, [this] { ++canConnect; });
    }
    // Runs before the members are destroyed, so the loop and the fakes still exist during the
    // reset.
    ~SignInFixture() override { resetProcessState(); }

    // Wraps a callback that takes no event. The connection is kept in listeners, which is declared
    // after net and so is destroyed before the bus.
    void record(const std::string& type, std::function<void()> f) {
        listeners += net.bus.listen(type, [f = std::move(f)](platform::mvc::Event&) { f(); });
    }
    void pump() { loop.drain(); }

    Facebook& fb() { return net.injector.get<Facebook>(); }
    User& user() { return net.injector.get<User>(); }
    bool logged(const std::string& part) const {
        for (const auto& l : LogTracker::instance().lines())
            if (l.find(part) != std::string::npos) return true;
        return false;
    }

    // Declared first because the fakes are constructed with it; it is therefore also destroyed
    // after them.
    platform::services::ServiceLoop loop;
    testsupport::NetFixture net;
    platform::testing::FakeFacebook facebook{loop};
    platform::testing::FakePush push{loop};
    platform::testing::FakeDevice device{loop};
    platform::core::ConnectionBag listeners;
    std::vector<int> states;
    Facebook* watched = nullptr;
    int canConnect = 0;
};

}  // namespace okey::testing
