#include <gtest/gtest.h>

#include <chrono>

#include "AppFixture.h"
#include "app/ProgressBar.h"
#include "app/RootMediator.h"
#include "events/PostEvent.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/testing/FakeAppHost.h"
#include "platform/testing/FakeHttp.h"
#include "platform/testing/FakeLocalNotifications.h"
#include "platform/testing/FakeSound.h"
#include "utils/ImageCache.h"
#include "utils/LocalNotifications.h"
#include "models/SoundManager.h"

namespace okey {
namespace {

using testing::AppFixture;

TEST(ProgressBarTest, PercentIsTheWholePart) {
    struct Case {
        float ratio;
        int percent;
    };
    for (const Case c : {Case{0, 0}, {0.5f, 50}, {0.99f, 99}, {0.29f, 29}, {0.57f, 57}, {0.999f, 99}, {1, 100}})
        EXPECT_EQ(ProgressBar::percent(c.ratio), c.percent) << c.ratio;
}

class RootTest : public AppFixture {};

TEST_F(RootTest, LoadsBehindTheSplashThenAnnouncesItselfReady) {
    root->start(splash(), assets);
    auto* bar = h.find<ProgressBar>("progressBar");
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(h.text(h.find("progressText")), "0");
    EXPECT_TRUE(h.shown(Root::LOADER_BG.get()));
    EXPECT_NE(LogTracker::instance().lines().back().find("WARN [Root] Root started."), std::string::npos);

    std::vector<std::string> seen{h.text(h.find("progressText"))};  // a fast load may end in one frame
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (h.find("progressBar") && std::chrono::steady_clock::now() < limit) {
        h.advanceFrames(1);
        if (auto* t = h.find("progressText")) seen.push_back(h.text(t));
    }
    ASSERT_EQ(h.find("progressBar"), nullptr) << "still loading";
    // Shown between frames, rising, below 100 until the bar goes (how many frames the load
    // takes depends on the machine: the pictures are decoded on worker threads).
    for (std::size_t i = 0; i < seen.size(); ++i) {
        EXPECT_LT(std::stoi(seen[i]), 100) << seen[i];
        if (i > 0) {
            EXPECT_LE(std::stoi(seen[i - 1]), std::stoi(seen[i]));
        }
    }
    EXPECT_TRUE(root->missingTextures().empty());

    // The boot textures now live only in the holder.
    ASSERT_TRUE(StoredTextures::TILE_BG && StoredTextures::BACKGROUND && StoredTextures::POPUP_BG);
    EXPECT_EQ(assets->getTexture("tile_bg"), nullptr);
    EXPECT_EQ(assets->getTexture("kestrova_bg_hd"), nullptr);
    EXPECT_FALSE(StoredTextures::TIMER.empty());
    EXPECT_NE(assets->getTexture(StoredTextures::TIMER.front()->name()), nullptr);  // frames stay
    for (std::size_t i = 1; i < StoredTextures::LOADER.size(); ++i)
        EXPECT_LT(StoredTextures::LOADER[i - 1]->name(), StoredTextures::LOADER[i]->name());

    EXPECT_EQ(rootReady, 0);  // the 0.3 s pause
    h.advance(0.2);
    EXPECT_EQ(rootReady, 0);
    h.advance(0.15);
    EXPECT_EQ(rootReady, 1);
    h.advance(1);
    EXPECT_EQ(rootReady, 1);

    // No login screen yet: the background goes beneath everything at once.
    EXPECT_TRUE(root->initialized());
    EXPECT_EQ(h.stage().top().childAt(0), Root::DEFAULT_BACKGROUND.get());
    EXPECT_EQ(Root::LOADER_BG, nullptr);
    EXPECT_FLOAT_EQ(Root::DEFAULT_BACKGROUND->width(), h.stage().visibleRect().width);
}

TEST_F(RootTest, BackgroundDuringThePauseDelaysReadiness) {
    root->start(splash(), assets);
    for (const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
         h.find("progressBar") && std::chrono::steady_clock::now() < end;)
        h.advanceFrames(1);
    h.advance(0.1);
    h.background(5);
    EXPECT_EQ(rootReady, 0);
    h.advance(0.25);
    EXPECT_EQ(rootReady, 1);
}

TEST_F(RootTest, LifecycleAndBackKeyReachTheBus) {
    startAndLoad();
    std::vector<double> activations;
    int deactivations = 0, backs = 0;
    auto a = bus().listenAs<AppEvent>(AppEvent::APP_ACTIVATED,
                                      [&](AppEvent& e) { activations.push_back(std::any_cast<double>(e.args)); });
    auto d = bus().listen(AppEvent::APP_DEACTIVATED, [&](platform::mvc::Event&) { ++deactivations; });
    auto b = bus().listen(AppEvent::PRESSED_BACK, [&](platform::mvc::Event&) { ++backs; });

    const double launch = h.runtime().getTimer() / 1000.0;
    h.runtime().activate();  // before any deactivation: the time since launch
    ASSERT_EQ(activations.size(), 1u);
    EXPECT_NEAR(activations[0], launch, 0.001);

    h.runtime().deactivate();
    EXPECT_EQ(deactivations, 1);
    h.background(42);
    ASSERT_EQ(activations.size(), 2u);
    EXPECT_NEAR(activations[1], 42, 0.05);

    EXPECT_TRUE(h.runtime().key(platform::core::keys::Back));
    EXPECT_FALSE(h.runtime().key(platform::core::keys::Enter));
    EXPECT_EQ(backs, 1);
}

std::vector<int> ran;
template <int N>
struct StepCmd : platform::mvc::CommandFor<AppEvent> {
    void execute() override { ran.push_back(N); }
};

TEST_F(RootTest, RootReadyRunsItsCommandsInMappingOrderOnce) {
    ran.clear();
    auto& commands = root->context()->commands();
    commands.map<StepCmd<1>>(AppEvent::ROOT_READY);
    commands.map<StepCmd<2>>(AppEvent::ROOT_READY);
    commands.map<StepCmd<3>>(AppEvent::ROOT_READY);
    std::vector<int> seenByListener;
    auto late = bus().listen(AppEvent::ROOT_READY, [&](platform::mvc::Event&) { seenByListener = ran; });
    startAndLoad();
    h.advance(1);
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(seenByListener, (std::vector<int>{1, 2, 3}));  // commands before every other listener
}

TEST_F(RootTest, SecondLoginShownChangesNothing) {
    startAndLoad();
    auto& top = h.stage().top();
    const int children = top.numChildren();
    PostEvent shown(PostEvent::LOGIN_SHOWN);
    bus().dispatch(shown);
    bus().dispatch(shown);
    EXPECT_EQ(top.numChildren(), children);
    EXPECT_EQ(top.childAt(0), Root::DEFAULT_BACKGROUND.get());
}

// The real start-up subscribes to the device's reachability notice: a loss and a return are
// raised at the notice, long before the periodic watch would look again.
TEST_F(RootTest, StartUpListensToTheDevicesReachabilityNotice) {
    std::vector<std::string> raised;
    auto lost = bus().listen(AppEvent::NETWORK_LOST, [&](platform::mvc::Event&) { raised.push_back("lost"); });
    auto back = bus().listen(AppEvent::NETWORK_RESTORED, [&](platform::mvc::Event&) { raised.push_back("back"); });
    startAndLoad();
    h.advance(1);
    device.onReachabilityChanged.emit();  // the network is known to be up
    raised.clear();
    device.reachableNow = false;
    device.onReachabilityChanged.emit();
    EXPECT_EQ(raised, (std::vector<std::string>{"lost"}));
    device.reachableNow = true;
    device.onReachabilityChanged.emit();
    EXPECT_EQ(raised, (std::vector<std::string>{"lost", "back"}));
}

// The platform services come into the app through the context's injector alone: the root's start
// hands the utilities the screens reach without an injector theirs, and its shutdown takes them
// back before the services end. A service the injector lacks leaves its utility as it was.
TEST_F(RootTest, UtilitiesTakeTheirServicesFromTheInjector) {
    platform::testing::FakeSound sound;
    platform::testing::FakeAppHost host;
    platform::testing::FakeLocalNotifications notifications;
    platform::testing::FakeHttp http(loop);
    DeviceUtils::instance().setDevice(nullptr);
    SoundManager::instance().setServices(nullptr, &host);  // handed directly, as a test may
    auto& in = root->context()->injector();
    in.mapValue<platform::services::Device>(device);
    in.mapValue<platform::services::Sound>(sound);
    in.mapValue<platform::services::LocalNotifications>(notifications);
    in.mapValue<platform::services::Http>(http);

    root->start(splash(), assets);
    EXPECT_EQ(DeviceUtils::instance().device(), &device);
    EXPECT_EQ(SoundManager::instance().sound(), &sound);
    EXPECT_EQ(SoundManager::instance().host(), &host);
    EXPECT_EQ(LocalNotifications::instance().service(), &notifications);
    EXPECT_EQ(ImageCache::instance().http(), &http);

    root->shutdown();
    EXPECT_EQ(DeviceUtils::instance().device(), nullptr);
    EXPECT_EQ(SoundManager::instance().sound(), nullptr);
    EXPECT_EQ(SoundManager::instance().host(), &host);
    EXPECT_EQ(LocalNotifications::instance().service(), nullptr);
    EXPECT_EQ(ImageCache::instance().http(), nullptr);
}

}  // namespace
}  // namespace okey
