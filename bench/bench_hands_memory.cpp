// Resident memory of the headless app over 100 hands against the real kestrova-server process,
// every hand played through the screens: signed in by the Facebook button, a room card, the
// table list's create popup at the room's lowest stake, then each turn by touch (the deck's
// tile dragged onto the rack, the last tile of the hand dragged onto the throw area) while the
// server's bots play the other seats and deal the next hand. Frames are drawn by SDL's software
// renderer at 960 x 640, as `kestrova --headless` draws them. The process's VmRSS is read at
// each hand's end: the first figures, every tenth and the last are printed, with the counters.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/ProcessState.h"
#include "app/Root.h"
#include "constants/AppConstants.h"
#include "constants/ViewKeys.h"
#include "events/AppEvent.h"
#include "events/PostEvent.h"
#include "models/GameManager.h"
#include "models/UserInfo.h"
#include "mvcs/OContext.h"
#include "net/ConnectionManager.h"
#include "platform/assets/AssetManager.h"
#include "platform/display/TextField.h"
#include "platform/sdl/HeadlessScreen.h"
#include "platform/sdl/ImageCodec.h"
#include "platform/services/LinuxTcpSocket.h"
#include "platform/services/ServiceLoop.h"
#include "platform/testing/FakeAppHost.h"
#include "platform/testing/FakeDevice.h"
#include "platform/testing/FakeFacebook.h"
#include "platform/testing/FakePush.h"
#include "platform/testing/Harness.h"
#include "platform/ui/Button.h"
#include "platform/ui/List.h"
#include "platform/ui/Slider.h"
#include "Resident.h"
#include "support/DevServerProcess.h"
#include "support/TouchTurn.h"
#include "utils/DeviceUtils.h"
#include "utils/UIUtils.h"
#include "utils/ViewManager.h"
#include "views/creategame/VCreateGame.h"
#include "views/roomlist/VRoomList.h"

namespace {

using namespace okey;
using namespace std::chrono_literals;
using okey::bench::residentMb;
using platform::testing::Harness;

constexpr int HANDS = 100;

// The headless app on the scripted platform services, its socket a real one to the server.
struct HandsApp {
    Harness h{960, 640};
    platform::services::ServiceLoop loop;
    platform::testing::FakeDevice device{loop};
    platform::testing::FakeFacebook facebook{loop};
    platform::testing::FakePush push{loop};
    platform::testing::FakeAppHost host;
    std::shared_ptr<platform::assets::AssetManager> assets;
    std::shared_ptr<Root> root;
    platform::core::ConnectionBag listeners;
    platform::core::Connection polling;
    std::map<std::string, int> seen;
    okey::testsupport::TouchTurn turn{h};
    std::function<void()> present;

    HandsApp(int port) {
        resetProcessState();
        ConnectionManager::setPlatformSocketFactory(
            [](platform::services::ServiceLoop& l) { return std::make_unique<platform::services::LinuxTcpSocket>(l); });
        AppConstants::SCALE_FACTOR = 2;
        AppConstants::ASSET_DIR = KESTROVA_ASSET_DIR;
        AppConstants::APP_SECRET = "0123456789abcdef0123456789abcdef";  // the example settings' development secret
        AppConstants::FACEBOOK_APP_ID = "100000000000000";
        AppConstants::SERVER_URL = "127.0.0.1";
        AppConstants::SERVER_PORT = port;
        UserInfo::platform = 2;
        host.version = "1.4.2";
        facebook.profile = {"1001", "Zeynep Nur Aydın", "female", "zeynep@example.com"};
        DeviceUtils::instance().setDevice(&device);
        UIUtils::init();
        assets =
            std::make_shared<platform::assets::AssetManager>(2.f, std::make_shared<platform::sdl::SdlImageDecoder>());
        assets->enqueueAssetRoot(KESTROVA_ASSET_DIR);
        root = Root::create();
        h.stage().top().addChild(root);
        auto& in = root->context()->injector();
        in.mapValue(loop);
        in.mapValue<platform::services::Facebook>(facebook);
        in.mapValue<platform::services::Push>(push);
        in.mapValue<platform::services::AppHost>(host);
        polling = h.runtime().addPoller([this] { loop.poll(); });
        for (const char* type : {AppEvent::ROOT_READY, PostEvent::USER_AUTHORIZED, PostEvent::GAME_STARTED,
                                 PostEvent::GAME_ENDED, PostEvent::NO_TILES_LEFT})
            listeners += bus().listen(type, [this, type](platform::mvc::Event&) { ++seen[type]; });
    }
    ~HandsApp() {
        listeners.clear();
        polling.disconnect();
        root->shutdown();
        resetProcessState();
        ConnectionManager::setPlatformSocketFactory({});
    }

    platform::mvc::EventBus& bus() { return root->context()->bus(); }
    GameManager& game() { return root->context()->injector().get<GameManager>(); }
    int handsEnded() { return seen[PostEvent::GAME_ENDED] + seen[PostEvent::NO_TILES_LEFT]; }
    static bool open(const char* key) { return ViewManager::instance().isOpen(key); }
    template <class V>
    static V& viewOf(const char* key) {
        return *std::static_pointer_cast<V>(ViewManager::instance().getView(key));
    }

    // Frames (and the player's moves while `playing`) until done() holds, `limit` of real time.
    bool pumpUntil(const std::function<bool()>& done, std::chrono::seconds limit = 20s, bool playing = false) {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            h.advanceFrames(1);
            // As the app's loop does: a drawn frame is presented, which also lets the renderer
            // drop the frame's queued geometry.
            if (present && h.runtime().drewLastStep()) present();
            if (playing) turn.play(game().gameActive());
        }
        return true;
    }

    // From launch to a table of four with the hand dealt; the reason when it does not get there.
    std::string sitDown() {
        root->start(nullptr, assets);
        if (!pumpUntil([&] { return seen[AppEvent::ROOT_READY] > 0; }, 60s)) return "the assets never loaded";
        AppEvent activated(AppEvent::APP_ACTIVATED);
        activated.args = 0.0;
        bus().dispatch(activated);
        auto button = [this] { return h.find<platform::ui::Button>("facebookButton"); };
        if (!pumpUntil([&] { return button() && Harness::shown(button()); }) || !h.tap(*button()))
            return "no Facebook button";
        if (!pumpUntil([&] { return seen[PostEvent::USER_AUTHORIZED] > 0; })) return "not signed in";
        if (!pumpUntil([&] {
                return open(ViewKeys::ROOM_LIST) && viewOf<VRoomList>(ViewKeys::ROOM_LIST).row().rendererAt(0);
            }))
            return "no room list";
        h.advance(1.5);  // the cards slide in
        auto* card = viewOf<VRoomList>(ViewKeys::ROOM_LIST).row().rendererAt(0);
        if (!card || !h.tap(*card)) return "the room card took no tap";
        if (!pumpUntil([&] { return open(ViewKeys::GAME_LIST) && h.find("gameListCreate"); })) return "no table list";
        h.advance(1);
        if (!h.tap(*h.find("gameListCreate"))) return "the create button took no tap";
        if (!pumpUntil([&] { return open(ViewKeys::CREATE_GAME) && h.find("createGameOk"); })) return "no popup";
        h.advance(1);
        // The thumb dragged to the left end: the room's lowest stake, so that a hundred stakes
        // never run the player out of chips.
        auto& slider = viewOf<VCreateGame>(ViewKeys::CREATE_GAME).slider();
        const auto leftEnd = slider.localToGlobal({-slider.width(), slider.height() / 2});
        if (!h.drag(slider.thumb(), leftEnd) || slider.value() != slider.minimum())
            return "the stake is not the lowest";
        if (!h.tap(*h.find("createGameOk"))) return "OK took no tap";
        if (!pumpUntil([&] { return open(ViewKeys::GAME) && game().numPlayers() == 4 && game().gameActive(); }))
            return "no hand dealt";
        return {};
    }
};

void BM_ResidentOver100HandsAgainstTheServer(benchmark::State& state) {
    platform::sdl::HeadlessScreen screen(960, 640);
    if (!screen.ok()) {
        state.SkipWithError("no headless screen");
        return;
    }
    for (auto _ : state) {
        // Quick bots and pauses; a short turn, so that a slow frame costs a turn, never the run.
        okey::testsupport::DevServerProcess server(KESTROVA_SERVER_EXE,
                                                   {"--port",
                                                    "0",
                                                    "--config",
                                                    KESTROVA_SOURCE_DIR "/config/kestrova.example.conf",
                                                    "--no-daily-bonus",
                                                    "--bots",
                                                    "3",
                                                    "--seed",
                                                    "7",
                                                    "--think",
                                                    "0.05",
                                                    "--fill",
                                                    "0.2",
                                                    "--start",
                                                    "0.5",
                                                    "--next",
                                                    "0.5",
                                                    "--turn",
                                                    "3",
                                                    "--quiet"});
        if (server.port() == 0) {
            state.SkipWithError("kestrova-server did not start");
            break;
        }
        platform::display::TextField::setTextRasterizer(screen.text());
        std::vector<double> rss;
        std::string failed;
        {
            HandsApp app(server.port());
            app.h.setRenderer(&screen.renderer());
            app.present = [&screen] { screen.renderer().present(); };
            failed = app.sitDown();
            const auto started = std::chrono::steady_clock::now();
            while (failed.empty() && static_cast<int>(rss.size()) < HANDS) {
                const int ended = app.handsEnded();
                if (!app.pumpUntil([&] { return app.handsEnded() > ended; }, 120s, true)) {
                    failed = "hand " + std::to_string(ended + 1) + " never ended";
                    break;
                }
                rss.push_back(residentMb());
                const std::size_t n = rss.size();
                if (n <= 3 || n % 10 == 0) {
                    std::printf("hand %3zu: %.1f MB resident, %.0f s\n", n, rss.back(),
                                std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count());
                    std::fflush(stdout);
                }
                if (!ViewManager::instance().isOpen(ViewKeys::GAME)) failed = "the table screen closed";
            }
            app.h.setRenderer(nullptr);
            app.present = nullptr;
        }
        platform::display::TextField::setTextRasterizer(nullptr);
        if (!failed.empty()) {
            state.SkipWithError(failed.c_str());
            break;
        }
        state.counters["hands"] = static_cast<double>(rss.size());
        state.counters["first_mb"] = rss.front();
        state.counters["hand10_mb"] = rss[9];
        state.counters["last_mb"] = rss.back();
        state.counters["growth_10_to_100_mb"] = rss.back() - rss[9];
    }
}
BENCHMARK(BM_ResidentOver100HandsAgainstTheServer)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
