/*
 * Puts the process-wide state that table components read into a known condition before each test
 * and clears it afterwards. Assets are loaded once per suite and lent to each test through
 * Root::assets. A picture test calls drawOnTable first and savePicture last, since the screen made
 * by the first is what the second writes out.
 */
#pragma once
// The table's components on a headless runtime with the generated 2x assets and fonts, the
// sound fake and the log; pictures go through the SDL offscreen screen over the table's felt.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include "app/Root.h"
#include "constants/AppConstants.h"
#include "constants/Settings.h"
#include "game/GameLayers.h"
#include "game/GameVars.h"
#include "models/UserInfo.h"
#include "platform/assets/AssetManager.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "platform/sdl/HeadlessScreen.h"
#include "platform/testing/FakeSound.h"
#include "platform/testing/Harness.h"
#include "utils/SettingUtils.h"
#include "models/SoundManager.h"
#include "utils/StoredTextures.h"
#include "ui/themes/KestrovaTheme.h"
#include "platform/ui/Theme.h"
#include "support/ScreenSettings.h"
#include "platform/sdl/ImageCodec.h"
#include "utils/UIUtils.h"
#include "utils/log/LogTracker.h"

namespace okey::testing {

// A derived fixture that overrides SetUp calls this one first, so textures, theme and layers are
// in place before it builds its components.
class GameCompsFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        AppConstants::SCALE_FACTOR = 2;
        AppConstants::ASSET_DIR = KESTROVA_ASSET_DIR;
        sharedAssets() =
            std::make_shared<platform::assets::AssetManager>(2.f, std::make_shared<platform::sdl::SdlImageDecoder>());
        sharedAssets()->enqueueAssetRoot(KESTROVA_ASSET_DIR);
        sharedAssets()->loadQueueNow();
    }
    static void TearDownTestSuite() { sharedAssets().reset(); }

    void SetUp() override {
        AppConstants::SCALE_FACTOR = 2;
        AppConstants::ASSET_DIR = KESTROVA_ASSET_DIR;
        // A default ScreenSize means no size was asked for and the harness keeps its own;
        // drawOnTable reads the same setting for its screen.
        if (const auto size = testsupport::screenSize(); !(size == testsupport::ScreenSize{}))
            h.setScreenSize(size.width, size.height);
        UIUtils::init();
        // Must come before the texture lookups below, which go through this pointer.
        Root::assets = sharedAssets();
        Root::registerBitmapFonts();
        // The tile faces, as the start-up takes them (kept in the shared assets here).
        StoredTextures::TILE_BG = Root::assets->getTexture("tile_bg");
        StoredTextures::TILE_BG_WITH_BEVEL = Root::assets->getTexture("tile_bg_with_bevel");
        StoredTextures::TILE_FAKE_OKEY = Root::assets->getTexture("fake_okey");
        GameLayers::reset();
        GameVars::reset();
        UserInfo::fbId = "100";
        UserInfo::appActive = true;
        UserInfo::gameIsActive = false;
        sound.known = {"chest", "win_game"};
        SoundManager::instance().setServices(&sound, nullptr);
        SettingUtils::instance().update(Settings::SOUNDS);
        LogTracker::instance().reset();
        platform::ui::Theme::install(std::make_shared<KestrovaTheme>());
    }

    void TearDown() override {
        platform::ui::Theme::uninstallAll();
        // The harness and TextField point into the screen, so both are detached before
        // screen.reset() destroys it.
        h.setRenderer(nullptr);
        if (screen) platform::display::TextField::setTextRasterizer(nullptr);
        screen.reset();
        GameLayers::reset();
        GameVars::reset();
        // The manager holds the address of this fixture's sound member, which dies with the test.
        SoundManager::instance().setServices(nullptr, nullptr);
        SettingUtils::instance().reset();
        LogTracker::instance().reset();
        StoredTextures::reset();
        // Drops only this test's reference; the suite's own pointer keeps the assets loaded for
        // the next test.
        Root::assets.reset();
        UIUtils::resetCache();
        UserInfo::reset();
        AppConstants::reset();
    }

    // Returned by reference so that suite set-up can fill the one static pointer and suite
    // tear-down can empty it.
    static std::shared_ptr<platform::assets::AssetManager>& sharedAssets() {
        static std::shared_ptr<platform::assets::AssetManager> assets;
        return assets;
    }

    // Whether a log line holds this text.
    static bool logged(const std::string& text) {
        const auto& lines = LogTracker::instance().lines();
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& l) { return l.find(text) != std::string::npos; });
    }

    // The SDL screen with the table's felt under everything on the stage.
    void drawOnTable() {
        const auto size = testsupport::screenSize();
        screen = std::make_unique<platform::sdl::HeadlessScreen>(size.width, size.height);
        ASSERT_TRUE(screen->ok());
        platform::display::TextField::setTextRasterizer(screen->text());
        h.setRenderer(&screen->renderer());
        auto felt = UIUtils::createImage("game_table", 0, 0);
        // The offset turns negative to centre the felt: with a stage 480 wide and a felt 600 wide,
        // x is -60 and 60 hangs over each side.
        felt->x = (h.stage().stageWidth() - felt->width()) / 2;  // the felt is wider than the table
        h.stage().addChildAt(felt, 0);
    }

    // Without an earlier drawOnTable the screen is null and the assertion fails before anything is
    // captured.
    void savePicture(const std::string& file) {
        ASSERT_TRUE(screen);
        h.capture();
        EXPECT_TRUE(screen->savePng((testsupport::screenshotDir() / file).string()));
    }

    platform::testing::Harness h;
    platform::testing::FakeSound sound;
    // Null unless the test draws a picture; TearDown uses that to tell whether a rasterizer was
    // installed.
    std::unique_ptr<platform::sdl::HeadlessScreen> screen;
};

}  // namespace okey::testing
