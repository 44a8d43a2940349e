// The round profile picture as it reaches the screen: a picture in a pixel mask cut by the app's
// circle image, drawn on the headless SDL screen and checked pixel by pixel.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/assets/AssetManager.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/sdl/HeadlessScreen.h"
#include "platform/testing/Harness.h"
#include "platform/sdl/ImageCodec.h"
#include "ui/components/PixelMaskDisplayObject.h"

namespace okey {
namespace {

using platform::display::Bitmap;
using platform::display::Color;

// Stage units are 2 screen pixels. The picture is a profile picture's 90 x 90 units, one colour a
// quarter, so a misplaced or mirrored cut shows as a wrong colour, not just a wrong alpha.
constexpr int kSize = 90;
const std::array<Color, 4> kQuarters{Color::rgb(0xD02020), Color::rgb(0x2040E0), Color::rgb(0xF0C000),
                                     Color::rgb(0xF0F0F0)};
const Color kGround = Color::rgb(0x1E5631);

Bitmap quartered() {
    Bitmap b(kSize * 2, kSize * 2);
    for (int y = 0; y < b.height; ++y)
        for (int x = 0; x < b.width; ++x) {
            const Color c = kQuarters[(y < kSize ? 0 : 2) + (x < kSize ? 0 : 1)];
            auto* p = b.pixel(x, y);
            p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = 255;
        }
    return b;
}

std::array<int, 3> rgbAt(const Bitmap& px, float ux, float uy) {
    const auto* p = px.pixel(int(ux * 2), int(uy * 2));
    return {p[0], p[1], p[2]};
}

void expectColour(const Bitmap& px, float ux, float uy, Color want, const std::string& what) {
    const auto got = rgbAt(px, ux, uy);
    const std::array<int, 3> w{want.r, want.g, want.b};
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(got[i], w[i], 3) << what << " at " << ux << "," << uy << " channel " << i;
}

TEST(PixelMaskPixels, TheCircleCutsTheProfilePictureRoundOrOutOfItsMiddle) {
    platform::assets::AssetManager am(2, std::make_shared<platform::sdl::SdlImageDecoder>());
    am.enqueueAssetRoot(KESTROVA_ASSET_DIR);
    am.loadQueueNow();
    const auto circle = am.getTexture("mask_circle_90");
    ASSERT_TRUE(circle) << "the app's circle mask";

    platform::sdl::HeadlessScreen screen(960, 640);
    ASSERT_TRUE(screen.ok());
    platform::testing::Harness h(960, 640);
    h.setRenderer(&screen.renderer());
    h.stage().addChild(std::make_shared<platform::display::Quad>(480, 320, kGround));

    struct Case {
        const char* name;
        bool inverted;
        float alpha;  // the component's own, passed down to its picture once
        float x, y;
    };
    const Case cases[] = {{"round", false, 1, 40, 60}, {"inverted", true, 1, 200, 60}, {"faded", false, .5f, 360, 60}};
    const auto picture = platform::display::Texture::fromBitmap(quartered(), 2);
    for (const Case& c : cases) {
        // As the screens make it: default scale, not animated, the mask scaled to the picture.
        auto masked = std::make_shared<PixelMaskDisplayObject>(-1, false);
        masked->setPosition(c.x, c.y);
        masked->alpha = c.alpha;
        masked->addChild(std::make_shared<platform::display::Image>(picture));
        auto mask = std::make_shared<platform::display::Image>(circle);
        mask->setWidth(kSize);
        mask->setHeight(kSize);
        masked->setInverted(c.inverted);
        ASSERT_TRUE(masked->setMask(mask));
        h.stage().addChild(masked);
    }
    h.advanceFrames(2);  // the second frame shows the kept result, not a fresh cut
    const auto px = screen.pixels();
    std::filesystem::create_directories(KESTROVA_SCREENSHOT_DIR);
    EXPECT_TRUE(screen.savePng(std::string(KESTROVA_SCREENSHOT_DIR) + "/round_picture.png"));

    const float in = 3, out = kSize - 3;      // well outside the disc
    const float near = 25, far = kSize - 25;  // well inside it, one point per quarter
    auto seen = [](const Case& c, Color picture) {
        auto mix = [&](std::uint8_t p, std::uint8_t g) { return std::uint8_t(p * c.alpha + g * (1 - c.alpha) + .5f); };
        return Color{mix(picture.r, kGround.r), mix(picture.g, kGround.g), mix(picture.b, kGround.b), 255};
    };
    for (const Case& c : cases) {
        const std::string name = c.name;
        const std::array<std::array<float, 2>, 4> corners{{{in, in}, {out, in}, {in, out}, {out, out}}};
        const std::array<std::array<float, 2>, 4> inside{{{near, near}, {far, near}, {near, far}, {far, far}}};
        for (int q = 0; q < 4; ++q) {
            expectColour(px, c.x + corners[q][0], c.y + corners[q][1], c.inverted ? seen(c, kQuarters[q]) : kGround,
                         name + ": corner " + std::to_string(q));
            expectColour(px, c.x + inside[q][0], c.y + inside[q][1], c.inverted ? kGround : seen(c, kQuarters[q]),
                         name + ": inside " + std::to_string(q));
        }
        expectColour(px, c.x + kSize / 2.f + 1, c.y + kSize / 2.f + 1, c.inverted ? kGround : seen(c, kQuarters[3]),
                     name + ": centre");
        // Across the soft rim every pixel is a mix of the red quarter and the ground: no darker
        // ring where the edge's colour would be scaled by its alpha twice.
        const Color red = seen(c, kQuarters[0]);
        for (float ux = 0; ux < kSize / 2.f; ux += .5f) {
            const auto got = rgbAt(px, c.x + ux, c.y + near);
            const float t = std::clamp(float(got[0] - kGround.r) / float(red.r - kGround.r), 0.f, 1.f);
            EXPECT_NEAR(got[1], kGround.g + t * (red.g - kGround.g), 6) << name << ": rim at " << ux;
            EXPECT_NEAR(got[2], kGround.b + t * (red.b - kGround.b), 6) << name << ": rim at " << ux;
        }
        // Nothing spills past the picture's square.
        expectColour(px, c.x - 2, c.y + kSize / 2.f, kGround, name + ": left of it");
        expectColour(px, c.x + kSize + 2, c.y + kSize / 2.f, kGround, name + ": right of it");
    }
    h.setRenderer(nullptr);
}

}  // namespace
}  // namespace okey
