#pragma once
// The app's root on a headless harness with the generated 2x assets, loaded and announced ready.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "app/ProcessState.h"
#include "app/Root.h"
#include "constants/AppConstants.h"
#include "events/AppEvent.h"
#include "models/UserInfo.h"
#include "mvcs/OContext.h"
#include "platform/assets/AssetManager.h"
#include "platform/assets/ImageCodec.h"
#include "platform/services/ServiceLoop.h"
#include "platform/testing/FakeDevice.h"
#include "platform/testing/Harness.h"
#include "utils/DeviceUtils.h"
#include "utils/StoredTextures.h"
#include "utils/UIUtils.h"
#include "utils/ViewManager.h"
#include "utils/log/LogTracker.h"

namespace okey::testing {

class AppFixture : public ::testing::Test {
protected:
    void SetUp() override {
        resetProcessState();
        AppConstants::SCALE_FACTOR = 2;
        AppConstants::ASSET_DIR = KESTROVA_ASSET_DIR;
        DeviceUtils::instance().setDevice(&device);
        UIUtils::init();
        assets =
            std::make_shared<platform::assets::AssetManager>(2.f, std::make_shared<platform::sdl::SdlImageDecoder>());
        assets->enqueueAssetRoot(KESTROVA_ASSET_DIR);
        root = Root::create();
        h.stage().top().addChild(root);
        bus().listen(AppEvent::ROOT_READY, [this](platform::mvc::Event&) { ++rootReady; }).release();
    }

    void TearDown() override {
        root->shutdown();
        resetProcessState();
    }

    platform::display::TexturePtr splash() {
        auto bitmap = platform::assets::decodeImageFile(std::string(KESTROVA_ASSET_DIR) + "/embedded/splash_2x.jpg");
        return bitmap ? platform::display::Texture::fromBitmap(std::move(*bitmap), 2.f, "splash") : nullptr;
    }

    // Starts the root and runs frames until "rootReady" has been raised.
    void startAndLoad() {
        root->start(splash(), assets);
        // Frames until ready, bounded by real time: the pictures decode on worker threads, which
        // a loaded machine slows while the frames run on.
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (rootReady == 0 && std::chrono::steady_clock::now() < limit) h.advanceFrames(1);
        ASSERT_EQ(rootReady, 1) << "the assets never finished loading";
    }

    platform::mvc::EventBus& bus() { return root->context()->bus(); }

    platform::testing::Harness h;
    platform::services::ServiceLoop loop;
    platform::testing::FakeDevice device{loop};
    std::shared_ptr<platform::assets::AssetManager> assets;
    std::shared_ptr<Root> root;
    int rootReady = 0;
};

}  // namespace okey::testing
