// Decoded pictures drawn through an Image on the software renderer must show their own pixels,
// whatever their file format, size, scale, blend mode, and whichever renderer draws them.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/assets/ImageCodec.h"
#include "platform/display/Image.h"
#include "platform/display/Painter.h"
#include "platform/sdl/HeadlessScreen.h"

namespace {

using namespace platform;
using display::Bitmap;
using display::BlendMode;

// A smooth picture (so JPEG keeps it close) with a few hard features, written by SDL_image as a
// 24-bit file: odd widths give rows padded past width * 3.
std::string writeFixture(const std::string& name, int w, int h, bool jpeg) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 24, SDL_PIXELFORMAT_RGB24);
    if (!s) return {};
    auto* p = static_cast<std::uint8_t*>(s->pixels);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            std::uint8_t* q = p + static_cast<std::size_t>(y) * s->pitch + x * 3;
            q[0] = static_cast<std::uint8_t>(40 + 180 * x / w);
            q[1] = static_cast<std::uint8_t>(30 + 200 * y / h);
            q[2] = static_cast<std::uint8_t>(x < w / 2 ? 60 : 200);
        }
    std::filesystem::create_directories(KESTROVA_SCREENSHOT_DIR);
    const std::string path = std::string(KESTROVA_SCREENSHOT_DIR) + "/" + name;
    const int rc = jpeg ? IMG_SaveJPG(s, path.c_str(), 95) : IMG_SavePNG(s, path.c_str());
    SDL_FreeSurface(s);
    return rc == 0 ? path : std::string{};
}

// Worst channel difference between the screen and the picture drawn at `at` scaled by `scale`:
// each screen pixel may take any value between the source pixels next to where it samples, so
// nearest rounding at block edges and linear blending are not counted.
int worstDifference(const Bitmap& shot, const Bitmap& pic, display::Point at, float scale) {
    const int x0 = std::max(0, static_cast<int>(at.x)), y0 = std::max(0, static_cast<int>(at.y));
    const int x1 = std::min(shot.width, static_cast<int>(at.x + pic.width * scale));
    const int y1 = std::min(shot.height, static_cast<int>(at.y + pic.height * scale));
    int worst = 0;
    for (int y = y0; y < y1; y += 2)
        for (int x = x0; x < x1; x += 2) {
            const int sx = static_cast<int>((x - at.x + 0.5f) / scale),
                      sy = static_cast<int>((y - at.y + 0.5f) / scale);
            for (int c = 0; c < 3; ++c) {
                int lo = 255, hi = 0;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int v =
                            pic.pixel(std::clamp(sx + dx, 0, pic.width - 1), std::clamp(sy + dy, 0, pic.height - 1))[c];
                        lo = std::min(lo, v), hi = std::max(hi, v);
                    }
                const int got = shot.pixel(x, y)[c];
                worst = std::max(worst, std::max(lo - got, got - hi));
            }
        }
    return worst;
}

Bitmap drawOn(sdl::HeadlessScreen& screen, display::Image& image) {
    auto& r = screen.renderer();
    r.beginTarget(nullptr, display::Color{255, 0, 255, 255});  // a ground no fixture holds
    r.endTarget();
    display::Painter painter;
    painter.begin(&r, display::Matrix{});
    painter.drawNode(image);
    painter.end();
    return screen.pixels();
}

struct Picture {
    const char* what;
    std::string path;
};

TEST(PictureDraw, DecodedPicturesShowTheirPixelsScaledOrNotWhicheverRendererDrawsThem) {
    const std::string splash = std::string(KESTROVA_ASSET_DIR) + "/embedded/splash_2x.jpg";
    const std::string splashSmall = std::string(KESTROVA_ASSET_DIR) + "/embedded/splash_1x.jpg";
    std::optional<sdl::HeadlessScreen> early(std::in_place, 960, 640);  // attached before loading
    ASSERT_TRUE(early->ok());
    const Picture pictures[] = {
        {"the splash", splash},
        {"the small splash", splashSmall},
        {"an odd-width JPEG", writeFixture("fixture_odd.jpg", 123, 77, true)},
        {"an odd-width RGB PNG", writeFixture("fixture_odd.png", 101, 53, false)},
    };
    struct Way {
        float scale;
        BlendMode mode;
        bool smoothing;
        display::Point at{0, 0};
    };
    const Way ways[] = {{1, BlendMode::Normal, false},
                        {1, BlendMode::None, true},
                        {0.5f, BlendMode::None, false},
                        {0.5f, BlendMode::Normal, true},
                        {1.5f, BlendMode::None, true},
                        {1.5f, BlendMode::Normal, false},
                        {2, BlendMode::Normal, true},
                        {0.75f, BlendMode::None, true},
                        // Overflowing the screen on every side, as a picture covering a wider one.
                        {1.3f, BlendMode::None, true, {-90, -60}},
                        {1.3f, BlendMode::Normal, false, {-90, -60}},
                        {1, BlendMode::None, false, {-31, 17}}};
    for (const auto& pic : pictures) {
        ASSERT_FALSE(pic.path.empty()) << pic.what;
        std::string why;
        const auto bitmap = assets::decodeImageFile(pic.path, &why);
        ASSERT_TRUE(bitmap) << pic.what << ": " << why;
        for (int i = 0; i < bitmap->width * bitmap->height; ++i)
            ASSERT_EQ(bitmap->rgba[i * 4 + 3], 255) << pic.what << ": a JPEG or RGB file decodes opaque";
        auto image = std::make_shared<display::Image>(display::Texture::fromBitmap(*bitmap));

        sdl::HeadlessScreen late(960, 640);  // attached after loading, and a second renderer besides
        ASSERT_TRUE(late.ok());
        for (const Way& way : ways) {
            image->setScale(way.scale);
            image->setPosition(way.at.x, way.at.y);
            image->blendMode = way.mode;
            image->smoothing = way.smoothing;
            for (auto* screen : {&*early, &late, &*early}) {
                const Bitmap shot = drawOn(*screen, *image);
                EXPECT_LE(worstDifference(shot, *bitmap, way.at, way.scale), 12)
                    << pic.what << " at scale " << way.scale << " mode " << static_cast<int>(way.mode)
                    << (way.smoothing ? " smoothed" : "") << " at " << way.at.x << "," << way.at.y
                    << (screen == &late ? " on the later renderer" : " on the earlier renderer");
            }
        }
    }
}

}  // namespace
