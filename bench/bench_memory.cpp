// Resident memory of the headless app at a table mid-hand with the 2x assets: the real table
// screen (four players, the rack, tiles on every pile, the turn ring running) drawn by SDL's
// software renderer at 960 x 640, as `kestrova --headless` runs it. Reported as counters (MB):
// the whole process, and the pixels the textures hold on each side of the renderer.
#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <set>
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
#include "utils/DeviceUtils.h"
#include "utils/StoredTextures.h"
#include "utils/UIUtils.h"
#include "utils/ViewManager.h"
#include "views/game/VGame.h"

namespace {

using namespace okey;
using Json = nlohmann::ordered_json;

// VmRSS of this process in MB; 0 when /proc cannot tell.
double residentMb() {
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "VmRSS:") {
            double kb = 0;
            status >> kb;
            return kb / 1024;
        }
        status.ignore(1 << 12, '\n');
    }
    return 0;
}

// The same table as bench_table's, set up the same way.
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

// The CPU pixels of every distinct texture source the asset set holds, in MB.
double assetPixelsMb(const platform::assets::AssetManager& assets) {
    std::set<const platform::display::TextureSource*> seen;
    double bytes = 0;
    for (const auto& t : assets.getTextures()) {
        const auto* source = t->source().get();
        if (!seen.insert(source).second || !source->bitmap()) continue;
        bytes += static_cast<double>(source->bitmap()->rgba.capacity());
    }
    return bytes / (1024 * 1024);
}

void BM_ResidentAtTableMidHand(benchmark::State& state) {
    platform::sdl::HeadlessScreen screen(960, 640);
    if (!screen.ok()) {
        state.SkipWithError("no headless screen");
        return;
    }
    platform::display::TextField::setTextRasterizer(screen.text());
    for (auto _ : state) {
        TableApp app;
        if (!app.ready) {
            state.SkipWithError("the assets never loaded");
            break;
        }
        app.h.setRenderer(&screen.renderer());
        for (int i = 0; i < 30; ++i) {  // every texture of the screen uploaded, the ring running
            app.h.advanceFrames(1);
            screen.renderer().present();
        }
        state.counters["resident_mb"] = residentMb();
        state.counters["asset_cpu_pixels_mb"] = assetPixelsMb(*app.assets);
        app.h.setRenderer(nullptr);
    }
    platform::display::TextField::setTextRasterizer(nullptr);
}
BENCHMARK(BM_ResidentAtTableMidHand)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
