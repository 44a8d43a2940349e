// Resident memory of the headless app at a table mid-hand with the 2x assets: the real table
// screen (four players, the rack, tiles on every pile, the turn ring running) drawn by SDL's
// software renderer at 960 x 640, as `kestrova --headless` runs it. Reported as counters (MB):
// the whole process, and the pixels the textures hold on each side of the renderer.
#include <benchmark/benchmark.h>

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

#include "Resident.h"
#include "TableApp.h"

namespace {

using okey::bench::residentMb;
using okey::bench::TableApp;

using namespace okey;
using Json = nlohmann::ordered_json;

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
