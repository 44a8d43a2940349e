// Start-up to "rootReady": the root and its context, the 2x asset set loaded behind the splash
// one frame at a time, the boot textures taken, the popup backdrop rendered, the start-up event.
// The 0.3 s pause before "rootCreated" is frame-clock time and is stepped over, not waited out.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>

#include "app/ProcessState.h"
#include "app/Root.h"
#include "constants/AppConstants.h"
#include "events/AppEvent.h"
#include "mvcs/OContext.h"
#include "platform/assets/AssetManager.h"
#include "platform/assets/ImageCodec.h"
#include "platform/core/Runtime.h"
#include "platform/display/Stage.h"
#include "platform/sdl/HeadlessScreen.h"
#include "platform/testing/Harness.h"
#include "utils/UIUtils.h"

namespace {

using namespace okey;

double seconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

void BM_StartupToRootReady(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    platform::sdl::HeadlessScreen screen(960, 640);
    const std::string dir = KESTROVA_ASSET_DIR;
    int frames = 0;
    double loading = 0, total = 0;
    for (auto _ : state) {
        platform::testing::Harness h(960, 640);
        if (screen.ok() && std::getenv("BENCH_NO_RENDER") == nullptr) h.setRenderer(&screen.renderer());
        AppConstants::SCALE_FACTOR = 2;
        AppConstants::ASSET_DIR = dir;
        UIUtils::init();
        auto assets =
            std::make_shared<platform::assets::AssetManager>(2.f, std::make_shared<platform::sdl::SdlImageDecoder>());
        assets->enqueueAssetRoot(dir);
        auto splash = platform::assets::decodeImageFile(dir + "/embedded/splash_2x.jpg");
        auto circle = platform::assets::decodeImageFile(dir + "/embedded/progress_circle_2x.png");

        const auto begin = std::chrono::steady_clock::now();
        auto root = Root::create();
        bool ready = false;
        auto c = root->context()->bus().listen(AppEvent::ROOT_READY, [&](platform::mvc::Event&) { ready = true; });
        h.stage().top().addChild(root);
        root->start(platform::display::Texture::fromBitmap(std::move(*splash), 2.f, "splash"), assets,
                    platform::display::Texture::fromBitmap(std::move(*circle), 2.f, "circle"));
        frames = 0;
        double loadedAt = 0;
        while (!ready && frames < 100000) {
            const bool wasLoading = assets->isLoading();
            h.runtime().step(wasLoading ? 1.0 / 60 : Root::READY_DELAY);
            if (wasLoading && !assets->isLoading()) loadedAt = seconds(begin);
            ++frames;
        }
        loading += loadedAt;
        total += seconds(begin);
        if (!ready) state.SkipWithError("never reached rootReady");

        state.PauseTiming();
        c.disconnect();
        root->shutdown();
        resetProcessState();
        state.ResumeTiming();
    }
    state.counters["frames"] = frames;
    // Where the time goes: until the last progress report, and the whole way to "rootReady".
    const double n = static_cast<double>(state.iterations());
    state.counters["loaded_ms"] = loading * 1000 / n;
    state.counters["ready_ms"] = total * 1000 / n;
}
BENCHMARK(BM_StartupToRootReady)->Unit(benchmark::kMillisecond)->Iterations(10);

// The asset manager alone on the same set, for comparison: what start-up adds on top of it.
void BM_AssetSetLoadOnly(benchmark::State& state) {
    const std::string dir = KESTROVA_ASSET_DIR;
    for (auto _ : state) {
        platform::assets::AssetManager assets(2.f, std::make_shared<platform::sdl::SdlImageDecoder>());
        assets.enqueueAssetRoot(dir);
        assets.loadQueueNow();
        benchmark::DoNotOptimize(assets.getTexture("tile_bg"));
    }
}
BENCHMARK(BM_AssetSetLoadOnly)->Unit(benchmark::kMillisecond)->Iterations(10);

// The one bitmap font the splash reads before the queue ("latolight", for the percentage).
void BM_SplashFontNow(benchmark::State& state) {
    const std::string dir = KESTROVA_ASSET_DIR;
    for (auto _ : state) {
        platform::assets::AssetManager assets(2.f, std::make_shared<platform::sdl::SdlImageDecoder>());
        assets.registerFonts = false;
        assets.loadNow(dir + "/fonts/2x/latolight.fnt");
        benchmark::DoNotOptimize(assets.getBitmapFont("latolight"));
    }
}
BENCHMARK(BM_SplashFontNow)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

BENCHMARK_MAIN();
