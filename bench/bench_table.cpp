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

#include "TableApp.h"

namespace {

using okey::bench::TableApp;

using namespace okey;
using Json = nlohmann::ordered_json;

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
