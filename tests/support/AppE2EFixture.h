#pragma once
// The headless app with its real context on the scripted platform services, and the same app
// signing in to the scripted game server on 127.0.0.1 over a real socket.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <utility>

#include "client/app/AppFixture.h"
#include "events/PostEvent.h"
#include "platform/testing/FakeAppHost.h"
#include "platform/testing/FakeFacebook.h"
#include "platform/testing/FakePush.h"
#include "platform/ui/Button.h"
#include "support/FakeGameServer.h"
#include "support/ScreenSettings.h"

namespace okey::testing {

using Json = nlohmann::ordered_json;

class AppE2EFixture : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        // The screen the pictures are drawn at, before anything is laid out.
        if (const auto size = testsupport::screenSize(); !(size == testsupport::ScreenSize{}))
            h.setScreenSize(size.width, size.height);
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

    // The authorisation reply of player 1001: room 3, "Acemi", 2,500 chips.
    static Json authorizeReply() {
        return Json::parse(R"({"k": "aaa", "result": 0, "rooms": [{"id": 3, "name": "Acemi"}], "userCount": 40,
            "status": {"chips": 2500, "status": 1}, "settings": 15, "cityId": 6,
            "daily": {"costs": [100], "perFriend": 10, "friendCount": 0, "day": 0},
            "lv": {"1": "1.4.2", "2": "1.4.2"}, "rating": -1})");
    }
    // The check-user and authorisation replies the sign-in waits for.
    void scriptSignIn(Json auth = authorizeReply()) {
        server.expect("oaa").reply({{"k", "oaa"}, {"result", 0}}).expect("aaa").reply(std::move(auth));
    }

    // A player's record as the server lists it.
    static Json playerRecord(const char* uid, int pos, const char* name, double chips = 3000) {
        return Json{{"uid", uid}, {"name", name}, {"pos", pos}, {"chips", chips}, {"status", 1}};
    }
    // The reply to joining table 6001 as its watcher: a quick table of one hand, not started, its
    // owner on seat 0.
    static Json watchingJoinReply(Json players, double gameCost) {
        return {{"k", "aac"},
                {"result", 0},
                {"gameId", 6001},
                {"gameCost", gameCost},
                {"riskAmount", 0},
                {"ownerPos", 0},
                {"pos", -1},
                {"players", std::move(players)},
                {"spectators", Json::array()},
                {"isQuick", true},
                {"isPeered", false},
                {"isSecure", false},
                {"turnCount", 1},
                {"currentTurn", 0},
                {"isGostergeli", false},
                {"gameActive", false},
                {"gosterge", 0},
                {"pileCount", 0}};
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
