#pragma once
// The headless app with its real context on the scripted platform services, and the same app
// signing in to the scripted game server on 127.0.0.1 over a real socket.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>

#include "client/app/AppFixture.h"
#include "events/PostEvent.h"
#include "platform/testing/FakeAppHost.h"
#include "platform/testing/FakeFacebook.h"
#include "platform/testing/FakePush.h"
#include "platform/ui/Button.h"
#include "support/FakeGameServer.h"

namespace okey::testing {

class AppE2EFixture : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        auto& in = root->context()->injector();
        in.mapValue(loop);
        in.mapValue<platform::services::Facebook>(facebook);
        in.mapValue<platform::services::Push>(push);
        in.mapValue<platform::services::AppHost>(host);
        polling = h.runtime().addPoller([this] { loop.poll(); });
    }

    void TearDown() override {
        polling.disconnect();
        AppFixture::TearDown();
    }

    platform::testing::FakeFacebook facebook{loop};
    platform::testing::FakePush push{loop};
    platform::testing::FakeAppHost host;
    platform::core::Connection polling;
};

// Player 1001 on the scripted server, counting the authorisations.
class ServerE2EFixture : public AppE2EFixture {
protected:
    static constexpr const char* SECRET = "0123456789abcdef0123456789abcdef";

    void SetUp() override {
        AppE2EFixture::SetUp();
        AppConstants::APP_SECRET = SECRET;
        AppConstants::FACEBOOK_APP_ID = "100000000000000";
        AppConstants::SERVER_URL = server.host();
        AppConstants::SERVER_PORT = server.port();
        UserInfo::platform = 2;
        host.version = "1.4.2";
        server.tolerate("aai");  // the room list asks for the rooms at once and every 10 s
        facebook.profile = {"1001", "Zeynep Nur Aydın", "female", "zeynep@example.com"};
        bus().listen(PostEvent::USER_AUTHORIZED, [this](platform::mvc::Event&) { ++authorized; }).release();
    }

    // Frames of the runtime, which also move the timers, until done() holds (real time is the bound).
    bool pumpUntil(const std::function<bool()>& done,
                   std::chrono::milliseconds limit = std::chrono::milliseconds(5000)) {
        return testsupport::pumpUntil(
            done, [this] { h.advanceFrames(1); }, limit);
    }

    platform::ui::Button* facebookButton() { return h.find<platform::ui::Button>("facebookButton"); }
    // Runs until the login screen shows its Facebook button.
    bool waitForFacebookButton(std::chrono::milliseconds limit = std::chrono::milliseconds(5000)) {
        return pumpUntil([this] { return facebookButton() && h.shown(facebookButton()); }, limit);
    }

    testsupport::FakeGameServer server;
    int authorized = 0;
};

}  // namespace okey::testing
