/*
 * Draws a small scene at two pixels per stage unit and checks it by counting and sampling pixels
 * of the finished frame. The assets are loaded first, because the scene looks up its frame picture
 * by name in the loaded set. The text rasterizer and the renderer must be in place before the
 * frame is advanced, and the pixels are read only after it. The picture is also saved as a PNG and
 * decoded again to check its size. The rasterizer and the font registry are shared static state,
 * so the test resets both at its end.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/assets/AssetManager.h"
#include "platform/assets/ImageCodec.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/TextField.h"
#include "platform/sdl/HeadlessScreen.h"
#include "platform/testing/Harness.h"
#include "support/LogCapture.h"

namespace {

using namespace platform;
using display::Color;

// Counts pixels inside a stage rectangle (2 px per unit) that differ from `bg`.
int inked(const display::Bitmap& px, display::Rect units, Color bg) {
    int n = 0;
    // The range is half-open and is not clamped, so the rectangle must lie inside the bitmap. For
    // {20, 290, 440, 25} it visits x 40 to 919 and y 580 to 629.
    for (int y = int(units.y * 2); y < int(units.bottom() * 2); ++y)
        for (int x = int(units.x * 2); x < int(units.right() * 2); ++x) {
            const auto* p = px.pixel(x, y);
            // The summed difference must exceed 60, which leaves out faint edges. White on the
            // green (30, 86, 49) differs by 225 + 169 + 206 = 600.
            if (std::abs(p[0] - bg.r) + std::abs(p[1] - bg.g) + std::abs(p[2] - bg.b) > 60) ++n;
        }
    return n;
}

// A small scene from the app's own asset set, drawn headless: a picture, a quad, bitmap text and
// TrueType text with the Turkish letters. Written to the screenshot folder for a person to look at.
TEST(Screenshot, SmallSceneRendersHeadlessWithTurkishText) {
    const std::filesystem::path assetsRoot = KESTROVA_ASSET_DIR;
    ASSERT_TRUE(std::filesystem::exists(assetsRoot / "textures" / "2x")) << "the asset set is drawn at build time";
    okey::testsupport::LogCapture log;
    const auto& lines = log.lines;
    assets::AssetManager am(2, std::make_shared<platform::sdl::SdlImageDecoder>());
    am.enqueueAssetRoot(assetsRoot);
    am.loadQueueNow();
    log.stop();
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(lines.empty()) << "the generated assets load cleanly: " << lines.front();

    sdl::HeadlessScreen screen(960, 640);
    ASSERT_TRUE(screen.ok());
    display::TextField::setTextRasterizer(screen.text());
    platform::testing::Harness h(960, 640);
    h.setRenderer(&screen.renderer());
    auto& stage = h.stage();

    const Color bg = Color::rgb(0x1E5631);
    auto back = std::make_shared<display::Quad>(480, 320, bg);
    stage.addChild(back);

    auto frame = am.getTexture("frame_bg");
    ASSERT_TRUE(frame);
    auto image = std::make_shared<display::Image>(frame);
    image->setPosition(20, 20);
    stage.addChild(image);

    auto quad = std::make_shared<display::Quad>(60, 40, Color::rgb(0xE8B400));
    quad->setPosition(400, 20);
    stage.addChild(quad);

    auto bitmapText =
        std::make_shared<display::TextField>(440, 40, "Okey 1 2 3 ÇĞİÖŞÜ", "lato", 24, Color::rgb(0xFFFFFF));
    bitmapText->setPosition(20, 180);
    stage.addChild(bitmapText);

    auto trueType =
        std::make_shared<display::TextField>(440, 40, "ÇĞİÖŞÜ çğıöşü", "SourceSansPro", 24, Color::rgb(0xFFFFFF));
    trueType->setPosition(20, 240);
    stage.addChild(trueType);

    h.advanceFrames(1);
    const auto px = screen.pixels();
    const auto dir = std::filesystem::path(KESTROVA_SCREENSHOT_DIR);
    std::filesystem::create_directories(dir);
    ASSERT_TRUE(screen.savePng((dir / "platform_scene.png").string()));

    // The quad spans 400 to 460 by 20 to 60 units, so its centre (430, 40) is pixel (860, 80),
    // well away from any edge.
    const auto* q = px.pixel(430 * 2, 40 * 2);
    EXPECT_EQ((std::array<int, 3>{q[0], q[1], q[2]}), (std::array<int, 3>{0xE8, 0xB4, 0x00})) << "the quad";
    EXPECT_GT(inked(px, {20, 20, frame->width(), frame->height()}, bg), 100) << "the picture";
    EXPECT_GT(inked(px, {20, 180, 440, 40}, bg), 300) << "bitmap text";
    EXPECT_GT(inked(px, {20, 240, 440, 40}, bg), 300) << "TrueType text";
    // The last text box ends at 280 units; this strip runs from 290 to 315.
    EXPECT_EQ(inked(px, {20, 290, 440, 25}, bg), 0) << "nothing drawn below the texts";

    auto again = assets::decodeImageFile((dir / "platform_scene.png").string());
    ASSERT_TRUE(again);
    EXPECT_EQ(again->width, 960);
    EXPECT_EQ(again->height, 640);
    // The rasterizer came from the local screen, so the static pointer is cleared before screen is
    // destroyed.
    display::TextField::setTextRasterizer(nullptr);
    display::BitmapFont::unregisterFont("lato");
}

}  // namespace
