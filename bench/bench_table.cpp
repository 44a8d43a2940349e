// One frame of the real table screen mid-hand: four players, the rack, tiles on every pile and the
// turn ring running, the app's own context and assets behind it. (a) advance, layout and render
// with SDL's software renderer at 960 x 640 headless; (b) the same without rasterising.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/Root.h"
#include "constants/AppConstants.h"
#include "constants/ViewKeys.h"
#include "events/AppEvent.h"
#include "game/GameLayers.h"
#include "models/GameManager.h"
#include "models/UserInfo.h"
#include "mvcs/OContext.h"
#include "platform/assets/AssetManager.h"
#include "platform/display/TextField.h"
#include "platform/sdl/HeadlessScreen.h"
#include "platform/sdl/ImageCodec.h"
#include "platform/services/ServiceLoop.h"
#include "platform/testing/FakeDevice.h"
#include "platform/testing/Harness.h"
#include "platform/testing/RecordingRenderer.h"
#include "utils/DeviceUtils.h"
#include "utils/UIUtils.h"
#include "utils/ViewManager.h"
#include "views/game/VGame.h"

namespace {

using namespace okey;
using Json = nlohmann::ordered_json;

Json seat(const std::string& uid, int pos, const std::string& name) {
    return Json{{"uid", uid}, {"name", name}, {"pos", pos}, {"chips", 5000}, {"status", 1}};
}

// The headless app signed in far enough to sit at a table, played to the middle of a hand.
struct TableApp {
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
        for (int i = 0; i < 2000 && rootReady == 0; ++i) h.advanceFrames(1);
        ready = rootReady > 0;
        if (!ready) return;
        UserInfo::fbId = "1001";
        auto& game = root->context()->injector().get<GameManager>();
        game.joinGame(7001, 1000, 250, 0, 0,
                      Json::array({seat("1001", 0, "Zeynep Nur Aydın"), seat("2002", 1, "Ali Veli"),
                                   seat("3003", 2, "Banu Er"), seat("4004", 3, "Cem Kaya")}),
                      Json::array(), false, false, false, 1, 0, true);
        ViewManager::instance().openView(ViewKeys::GAME);
        h.advanceFrames(1);
        game.gameStarted(1, 24, {0, 13, 26, 39, 4, 17, 30, 43, 8, 21, 34, 47, 63, 104}, 1, 1, "h-1");
        int token = 60;
        // Every seat throws twice round the table: several tiles on every pile.
        for (int round = 0; round < 2; ++round) {
            for (int next : {2, 3, 0}) {
                game.tileThrow(
                    Json{{"k", "bab"}, {"result", 0}, {"pileCount", 40}, {"token", token++}, {"nextPos", next}});
                h.advance(0.4);
            }
            auto& table = static_cast<VGame&>(*GameLayers::game);
            auto own = GameLayers::istaka->removeTileById(round == 0 ? 47 : 8);
            if (own) table.throwTile(own);
            game.tileThrow(
                Json{{"k", "bab"}, {"result", 0}, {"pileCount", 40}, {"token", round == 0 ? 47 : 8}, {"nextPos", 1}});
        }
        game.tileThrow(Json{{"k", "bab"}, {"result", 0}, {"pileCount", 40}, {"token", token}, {"nextPos", 2}});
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

void BM_TableScreenFrame(benchmark::State& state) {
    platform::sdl::HeadlessScreen screen(960, 640);
    if (!screen.ok()) {
        state.SkipWithError("no headless screen");
        return;
    }
    platform::display::TextField::setTextRasterizer(screen.text());
    {
        TableApp app;
        if (!app.ready) {
            state.SkipWithError("the assets never loaded");
        } else {
            app.h.setRenderer(&screen.renderer());
            for (int i = 0; i < 10; ++i) {  // uploads and text happen once
                app.h.advanceFrames(1);
                screen.renderer().present();
            }
            // Every iteration is drawn: a frame with nothing changed would be skipped.
            for (auto _ : state) {
                app.h.runtime().invalidate();
                app.h.advanceFrames(1);
                screen.renderer().present();
            }
            app.h.setRenderer(nullptr);
        }
    }
    platform::display::TextField::setTextRasterizer(nullptr);
}
BENCHMARK(BM_TableScreenFrame)->Unit(benchmark::kMillisecond);

void BM_TableScreenNoRaster(benchmark::State& state) {
    platform::sdl::HeadlessScreen screen(64, 64);  // text measuring only
    platform::display::TextField::setTextRasterizer(screen.text());
    {
        platform::testing::RecordingRenderer recorder(960, 640);
        recorder.keep = false;
        TableApp app;
        if (!app.ready) {
            state.SkipWithError("the assets never loaded");
        } else {
            app.h.setRenderer(&recorder);
            for (int i = 0; i < 10; ++i) app.h.advanceFrames(1);
            for (auto _ : state) {
                app.h.runtime().invalidate();
                app.h.advanceFrames(1);
                benchmark::DoNotOptimize(app.h.hitAt({240, 260}));
                benchmark::DoNotOptimize(app.h.hitAt({60, 100}));
            }
            app.h.setRenderer(nullptr);
        }
    }
    platform::display::TextField::setTextRasterizer(nullptr);
}
BENCHMARK(BM_TableScreenNoRaster)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
