#pragma once
// The headless app with its own context and assets, sitting at a table of four played to the
// middle of a hand: the scene the table benchmarks measure.
#include <chrono>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "app/Root.h"
#include "constants/AppConstants.h"
#include "constants/ViewKeys.h"
#include "events/AppEvent.h"
#include "game/GameLayers.h"
#include "game/Istaka.h"
#include "models/GameManager.h"
#include "models/UserInfo.h"
#include "net/TableMessages.h"
#include "mvcs/OContext.h"
#include "platform/assets/AssetManager.h"
#include "platform/sdl/ImageCodec.h"
#include "platform/services/ServiceLoop.h"
#include "platform/testing/FakeDevice.h"
#include "platform/testing/Harness.h"
#include "utils/DeviceUtils.h"
#include "utils/UIUtils.h"
#include "utils/ViewManager.h"
#include "views/game/VGame.h"

namespace okey::bench {

using Json = nlohmann::ordered_json;

// Every seat gets the same chips and status, so players differ just by uid, name and position.
inline Json seat(const std::string& uid, int pos, const std::string& name) {
    return Json{{"uid", uid}, {"name", name}, {"pos", pos}, {"chips", 5000}, {"status", 1}};
}

// A throw push as the server sends it, read by the client's own parser.
inline ThrowTileMsg thrown(int token, int nextPos) {
    return ThrowTileMsg::parse(
        Json{{"k", "bab"}, {"result", 0}, {"pileCount", 40}, {"token", token}, {"nextPos", nextPos}});
}

// The headless app signed in far enough to sit at a table, played to the middle of a hand.
struct TableApp {
    // Declaration order matters: device holds a reference to loop, so loop is built before it and
    // destroyed after it.
    platform::testing::Harness h{960, 640};
    platform::services::ServiceLoop loop;
    platform::testing::FakeDevice device{loop};
    std::shared_ptr<platform::assets::AssetManager> assets;
    std::shared_ptr<Root> root;
    bool ready = false;

    TableApp() {
        AppConstants::SCALE_FACTOR = 2;
        AppConstants::ASSET_DIR = KESTROVA_ASSET_DIR;
        DeviceUtils::instance().setDevice(&device);
        UIUtils::init();
        assets =
            std::make_shared<platform::assets::AssetManager>(2.f, std::make_shared<platform::sdl::SdlImageDecoder>());
        assets->enqueueAssetRoot(KESTROVA_ASSET_DIR);
        root = Root::create();
        h.stage().top().addChild(root);
        int rootReady = 0;
        root->context()->bus().listen(AppEvent::ROOT_READY, [&](platform::mvc::Event&) { ++rootReady; }).release();
        root->start(nullptr, assets);
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (rootReady == 0 && std::chrono::steady_clock::now() < limit) h.advanceFrames(1);
        ready = rootReady > 0;
        if (!ready) return;
        UserInfo::fbId = "1001";
        auto& game = root->context()->injector().get<GameManager>();
        // The table as its join reply brings it, read by the client's own parser.
        auto joined = JoinGameMsg::parse(
            Json{{"k", "aac"},
                 {"result", 0},
                 {"gameId", 7001},
                 {"gameCost", 1000},
                 {"riskAmount", 250},
                 {"ownerPos", 0},
                 {"pos", 0},
                 {"players", Json::array({seat("1001", 0, "Zeynep Nur Aydın"), seat("2002", 1, "Ali Veli"),
                                          seat("3003", 2, "Banu Er"), seat("4004", 3, "Cem Kaya")})},
                 {"turnCount", 1},
                 {"isGostergeli", true}});
        if (!joined.table) return;
        game.joinGame(std::move(*joined.table));
        ViewManager::instance().openView(ViewKeys::GAME);
        h.advanceFrames(1);
        game.gameStarted(1, 24, {0, 13, 26, 39, 4, 17, 30, 43, 8, 21, 34, 47, 63, 104}, 1, 1, "h-1");
        int token = 60;
        // Every seat throws twice round the table: several tiles on every pile.
        for (int round = 0; round < 2; ++round) {
            for (int next : {2, 3, 0}) {
                game.tileThrow(thrown(token++, next));
                h.advance(0.4);
            }
            auto& table = static_cast<VGame&>(*GameLayers::game);
            auto own = GameLayers::istaka->removeTileById(round == 0 ? 47 : 8);
            if (own) table.throwTile(own);
            game.tileThrow(thrown(round == 0 ? 47 : 8, 1));
        }
        game.tileThrow(thrown(token, 2));
        h.advance(3);  // the top seat's ring has run a while
    }
    ~TableApp() {
        if (root) root->shutdown();
        ViewManager::instance().reset();
        GameLayers::reset();
        Root::assets.reset();
        DeviceUtils::instance().reset();
    }
};

}  // namespace okey::bench
