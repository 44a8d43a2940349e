#pragma once
// The headless app against the real kestrova-server process on a free port, signed in and
// brought to a table of its own through the screens by touch: the Facebook button, the first
// room card, the table list's create button and the popup's OK.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "constants/ViewKeys.h"
#include "events/AppEvent.h"
#include "events/PostEvent.h"
#include "game/GameLayers.h"
#include "game/GameVars.h"
#include "models/GameManager.h"
#include "models/GameTracker.h"
#include "models/UserInfo.h"
#include "platform/ui/Button.h"
#include "platform/ui/List.h"
#include "support/AppE2EFixture.h"
#include "support/DevServerProcess.h"
#include "utils/ViewManager.h"
#include "views/roomlist/VRoomList.h"

namespace okey::testing {

class DevServerAppFixture : public AppE2EFixture {
protected:
    static constexpr const char* SECRET = "0123456789abcdef0123456789abcdef";

    // The server's command line; "--port 0" picks a free port.
    virtual std::vector<std::string> serverArgs() const = 0;

    void SetUp() override {
        AppE2EFixture::SetUp();
        ::setenv("KESTROVA_APP_SECRET", SECRET, 1);
        server.emplace(KESTROVA_SERVER_EXE, serverArgs());
        ASSERT_GT(server->port(), 0) << "kestrova-server did not start";
        AppConstants::APP_SECRET = SECRET;
        AppConstants::FACEBOOK_APP_ID = "100000000000000";
        AppConstants::SERVER_URL = "127.0.0.1";
        AppConstants::SERVER_PORT = server->port();
        UserInfo::platform = 2;
        host.version = "1.4.2";
        facebook.profile = {"1001", "Zeynep Nur Aydın", "female", "zeynep@example.com"};
        GameLayers::reset();
        GameTracker::reset();
        for (const char* type :
             {PostEvent::USER_AUTHORIZED, PostEvent::GAME_STARTED, PostEvent::GAME_ENDED, PostEvent::NO_TILES_LEFT})
            listeners += bus().listen(type, [this, type](platform::mvc::Event&) { ++seen[type]; });
    }

    void TearDown() override {
        listeners.clear();
        GameLayers::reset();
        GameTracker::reset();
        AppE2EFixture::TearDown();
        GameVars::reset();
    }

    bool pumpUntil(const std::function<bool()>& done,
                   std::chrono::milliseconds limit = std::chrono::milliseconds(20000)) {
        return testsupport::pumpUntil(
            done, [this] { h.advanceFrames(1); }, limit);
    }
    static bool open(const char* key) { return ViewManager::instance().isOpen(key); }
    template <class V>
    static V& viewOf(const char* key) {
        return *std::static_pointer_cast<V>(ViewManager::instance().getView(key));
    }
    GameManager& game() { return root->context()->injector().get<GameManager>(); }

    // From launch through the Facebook button to the authorisation.
    void signIn() {
        startAndLoad();
        AppEvent activated(AppEvent::APP_ACTIVATED);
        activated.args = 0.0;
        bus().dispatch(activated);
        auto button = [this] { return h.find<platform::ui::Button>("facebookButton"); };
        ASSERT_TRUE(pumpUntil([&] { return button() && h.shown(button()); }));
        ASSERT_TRUE(h.tap(*button()));
        ASSERT_TRUE(pumpUntil([this] { return seen[PostEvent::USER_AUTHORIZED] == 1; }));
    }

    // The room list shown, its cards in place.
    void waitForRoomList() {
        ASSERT_TRUE(pumpUntil(
            [&] { return open(ViewKeys::ROOM_LIST) && viewOf<VRoomList>(ViewKeys::ROOM_LIST).row().rendererAt(0); }));
        h.advance(1.5);  // the cards slide in
    }

    // From the room list: the first room, the table list's create popup, OK: the player's own
    // table on the table screen.
    void createTableThroughTheScreens() {
        ASSERT_NO_FATAL_FAILURE(waitForRoomList());
        auto* card = viewOf<VRoomList>(ViewKeys::ROOM_LIST).row().rendererAt(0);
        ASSERT_TRUE(card && h.tap(*card));
        ASSERT_TRUE(pumpUntil([&] { return open(ViewKeys::GAME_LIST) && h.find("gameListCreate"); }));
        h.advance(1);
        ASSERT_TRUE(h.tap(*h.find("gameListCreate")));
        ASSERT_TRUE(pumpUntil([&] { return open(ViewKeys::CREATE_GAME) && h.find("createGameOk"); }));
        h.advance(1);
        ASSERT_TRUE(h.tap(*h.find("createGameOk")));
        ASSERT_TRUE(pumpUntil([&] { return open(ViewKeys::GAME) && game().gameId() > 0; }));
    }

    // Signed in and at the player's own table, four seated (the server's bots fill it) and the
    // hand dealt.
    void openTableThroughTheScreens() {
        ASSERT_NO_FATAL_FAILURE(signIn());
        ASSERT_NO_FATAL_FAILURE(createTableThroughTheScreens());
        ASSERT_TRUE(pumpUntil([&] { return game().numPlayers() == 4; }));
        ASSERT_TRUE(pumpUntil([&] { return game().gameActive(); }));
    }

    std::optional<testsupport::DevServerProcess> server;
    platform::core::ConnectionBag listeners;
    // How often each of the types above was raised.
    std::map<std::string, int> seen;
};

}  // namespace okey::testing
