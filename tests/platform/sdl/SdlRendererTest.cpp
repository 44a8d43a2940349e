/*
 * Checks the SDL renderer, the text rasterizer and the image codec by comparing pixels, sizes and
 * log lines. A typical renderer test opens a small headless screen, sets a target with
 * beginTarget, draws quads through fill, and reads the pixels back. The screen is compared by
 * colour alone, while render targets are read with their alpha through targetPixels, which has to
 * run before endTarget. The mask blend modes are tested on the software renderer and, in a child
 * process, against an accelerated one. The codec test works on bytes and files and needs no
 * screen.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <sys/wait.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "platform/assets/ImageCodec.h"
#include "platform/display/Image.h"
#include "platform/display/RenderTexture.h"
#include "platform/sdl/HeadlessScreen.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/SdlTextRasterizer.h"
#include "support/LogCapture.h"

namespace {

using namespace platform;
using display::Bitmap;
using display::BlendMode;
using display::Color;
using display::Rect;
using display::TextureSource;
using display::Vertex;

// Laid out as the display tree's painter lays out its quads.
constexpr std::array<int, 6> kQuad{0, 1, 2, 1, 3, 2};

// Corners come in the order top left, top right, bottom left, bottom right. With kQuad this gives
// two triangles that share the diagonal from top right to bottom left. Texture coordinates run
// from 0 to 1, so a texture is stretched over the whole rectangle.
std::array<Vertex, 4> quad(Rect r, Color c) {
    return {Vertex{{r.x, r.y}, {0, 0}, c}, Vertex{{r.right(), r.y}, {1, 0}, c}, Vertex{{r.x, r.bottom()}, {0, 1}, c},
            Vertex{{r.right(), r.bottom()}, {1, 1}, c}};
}

// Draws into whichever target is current. Without a texture the colour is drawn as it is; with one
// it acts as a tint. Smoothing is off, so tests that need it call drawTriangles themselves.
void fill(display::Renderer& r, Rect rect, Color c, BlendMode mode = BlendMode::Normal,
          const TextureSource* tex = nullptr) {
    const auto v = quad(rect, c);
    r.drawTriangles(tex, v, kQuad, mode, false);
}

Bitmap solid(int w, int h, Color c) {
    Bitmap b(w, h);
    for (int i = 0; i < w * h; ++i) {
        b.rgba[i * 4 + 0] = c.r;
        b.rgba[i * 4 + 1] = c.g;
        b.rgba[i * 4 + 2] = c.b;
        b.rgba[i * 4 + 3] = c.a;
    }
    return b;
}

std::array<int, 3> rgbAt(const Bitmap& b, int x, int y) {
    const auto* p = b.pixel(x, y);
    return {p[0], p[1], p[2]};
}

// A difference of 3 per channel is allowed, since renderers round their blending differently.
void expectNear(std::array<int, 3> got, std::array<int, 3> want, const char* what) {
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(got[i], want[i], 3) << what << " channel " << i;
}

TEST(SdlRenderer, HeadlessUsesTheSoftwareRendererAtTheAskedSize) {
    sdl::HeadlessScreen screen(320, 200);
    ASSERT_TRUE(screen.ok());
    EXPECT_TRUE(screen.renderer().isSoftware());
    EXPECT_EQ(screen.renderer().targetWidth(), 320);
    EXPECT_EQ(screen.renderer().targetHeight(), 200);
    const Bitmap shot = screen.pixels();
    EXPECT_EQ(shot.width, 320);
    EXPECT_EQ(shot.height, 200);

    okey::testsupport::LogCapture log;
    // The capture starts just before the failing save, so the single line counted below can only
    // come from it.
    EXPECT_FALSE(screen.savePng("/nonexistent/folder/shot.png")) << "a screenshot that cannot be written says so";
    log.stop();
    EXPECT_EQ(log.lines.size(), 1u);
}

// Destination (200, 100, 50) under a source drawn with each built-in mode.
TEST(SdlRenderer, BuiltInBlendModesGiveTheirPixels) {
    struct Case {
        const char* name;
        BlendMode mode;
        Color src;
        std::array<int, 3> want;
    };
    // Half red over 200 gives 200 + 55 * 128 / 255 = 228, and the other channels fall to about
    // half. Add saturates: 50 + 255 stays at 255. Multiply gives 200 * 128 / 255 = 100. None
    // writes the source colour whatever its alpha.
    const Case cases[] = {
        {"normal half red", BlendMode::Normal, {255, 0, 0, 128}, {228, 50, 25}},
        {"none copies", BlendMode::None, {10, 20, 30, 255}, {10, 20, 30}},
        {"none copies a see-through tint", BlendMode::None, {10, 20, 30, 128}, {10, 20, 30}},
        {"add", BlendMode::Add, {50, 100, 255, 255}, {250, 200, 255}},
        {"add half", BlendMode::Add, {50, 100, 200, 128}, {225, 150, 150}},
        {"multiply", BlendMode::Multiply, {128, 255, 0, 255}, {100, 100, 0}},
    };
    sdl::HeadlessScreen screen(64, 64);
    ASSERT_TRUE(screen.ok());
    auto& r = screen.renderer();
    // A white texture leaves the tint unchanged, so the textured pass must give the same results
    // as the pass without a texture.
    TextureSource white(solid(4, 4, {255, 255, 255, 255}));
    for (const TextureSource* tex :
         {static_cast<const TextureSource*>(nullptr), static_cast<const TextureSource*>(&white)}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(tex ? "textured" : "colour only");
            // The target is cleared for each case, so no case blends over the result of the one
            // before.
            r.beginTarget(nullptr, Color{200, 100, 50, 255});
            fill(r, {8, 8, 48, 48}, c.src, c.mode, tex);
            r.endTarget();
            const Bitmap px = r.readPixels();
            // The quad's diagonal is the line x + y = 64. The centre of this pixel sums to 65 and
            // that of (12, 50) to 63, so the probes fall on opposite sides of it.
            expectNear(rgbAt(px, 32, 32), c.want, c.name);
            expectNear(rgbAt(px, 12, 50), c.want, c.name);  // both triangles
            expectNear(rgbAt(px, 2, 2), {200, 100, 50}, c.name);
        }
    }
}

TEST(SdlRenderer, TexturesUploadOnceAndAgainWhenTheirPixelsChange) {
    sdl::HeadlessScreen screen(32, 32);
    ASSERT_TRUE(screen.ok());
    auto& r = screen.renderer();
    TextureSource src(solid(4, 4, {255, 0, 0, 255}));
    r.beginTarget(nullptr, Color{0, 0, 0, 255});
    fill(r, {0, 0, 32, 32}, {255, 255, 255, 255}, BlendMode::Normal, &src);
    r.endTarget();
    expectNear(rgbAt(r.readPixels(), 16, 16), {255, 0, 0}, "first upload");
    // The backend object is the renderer's own copy of the pixels. Its address is kept so that a
    // needless second upload would show as a different object.
    const auto* copy = src.backend.get();
    ASSERT_NE(copy, nullptr);

    // From here on nothing clears the screen, so each fill covers it completely and hides the one
    // before.
    fill(r, {0, 0, 32, 32}, {255, 255, 255, 255}, BlendMode::Normal, &src);
    EXPECT_EQ(src.backend.get(), copy) << "unchanged pixels keep their copy";

    // The new pixels have the same size as the old ones, so a changed size cannot be what prompts
    // the upload.
    src.replace(solid(4, 4, {0, 255, 0, 255}));
    fill(r, {0, 0, 32, 32}, {255, 255, 255, 255}, BlendMode::Normal, &src);
    expectNear(rgbAt(r.readPixels(), 16, 16), {0, 255, 0}, "after replace");

    // A tint multiplies the texture.
    fill(r, {0, 0, 32, 32}, {0, 0, 0, 255}, BlendMode::Normal, &src);
    expectNear(rgbAt(r.readPixels(), 16, 16), {0, 0, 0}, "black tint");
}

TEST(SdlRenderer, APictureOutlivesTheRendererAndUploadsToTheNext) {
    TextureSource src(solid(2, 2, {0, 0, 255, 255}));
    for (int round = 0; round < 2; ++round) {
        // The screen is destroyed at the end of each pass while src lives on. In the second pass
        // src still carries a copy made by a renderer that is gone, and the new renderer has to
        // make its own.
        sdl::HeadlessScreen screen(16, 16);
        ASSERT_TRUE(screen.ok());
        screen.renderer().beginTarget(nullptr, Color{0, 0, 0, 255});
        fill(screen.renderer(), {0, 0, 16, 16}, {255, 255, 255, 255}, BlendMode::Normal, &src);
        screen.renderer().endTarget();
        expectNear(rgbAt(screen.pixels(), 8, 8), {0, 0, 255}, "each renderer draws it");
    }
    src.replace(solid(2, 2, {1, 2, 3, 255}));  // drops a copy whose renderer is gone
}

TEST(SdlRenderer, RenderTargetsKeepTheirPixelsAndDrawLikeTextures) {
    sdl::HeadlessScreen screen(40, 40);
    ASSERT_TRUE(screen.ok());
    auto& r = screen.renderer();
    auto target = TextureSource::renderTarget(20, 20);
    r.beginTarget(nullptr, Color{0, 0, 0, 255});
    // Targets nest: this one is opened while the screen is still open, and its endTarget returns
    // to the screen, as the widths 20 and then 40 show. Clearing to transparent lets the black
    // screen show through the half that is not drawn.
    r.beginTarget(target.get(), Color{0, 0, 0, 0});
    EXPECT_EQ(r.targetWidth(), 20);
    fill(r, {0, 0, 10, 20}, {255, 255, 0, 255}, BlendMode::None);
    r.endTarget();
    EXPECT_EQ(r.targetWidth(), 40);
    // The 20 px target is stretched to 40, so its yellow columns 0 to 9 land on screen columns 0
    // to 19. The probes at 5 and 35 fall in different halves.
    fill(r, {0, 0, 40, 40}, {255, 255, 255, 255}, BlendMode::Normal, target.get());
    r.endTarget();
    const Bitmap px = r.readPixels();
    expectNear(rgbAt(px, 5, 20), {255, 255, 0}, "drawn half");
    expectNear(rgbAt(px, 35, 20), {0, 0, 0}, "clear half");
}

TEST(SdlRenderer, ClipKeepsDrawingInsideAndLiftsAgain) {
    sdl::HeadlessScreen screen(40, 40);
    ASSERT_TRUE(screen.ok());
    auto& r = screen.renderer();
    r.beginTarget(nullptr, Color{0, 0, 0, 255});
    // The clip covers pixels 10 to 19 both ways. It limits drawing only, so the pixel at (30, 30)
    // can still be read while it is set.
    r.setClip(Rect{10, 10, 10, 10});
    fill(r, {0, 0, 40, 40}, {255, 255, 255, 255}, BlendMode::None);
    expectNear(rgbAt(r.readPixels(), 15, 15), {255, 255, 255}, "inside");
    expectNear(rgbAt(r.readPixels(), 30, 30), {0, 0, 0}, "outside");
    // An empty rectangle and no rectangle are opposites: zero size blocks all drawing, while
    // nullopt lifts the clip. The pixel (5, 5) lay outside the first clip, so it is still black
    // from the clear.
    r.setClip(Rect{5, 5, 0, 0});
    fill(r, {0, 0, 40, 40}, {255, 0, 0, 255}, BlendMode::None);
    expectNear(rgbAt(r.readPixels(), 5, 5), {0, 0, 0}, "empty clip draws nothing");
    r.setClip(std::nullopt);
    fill(r, {0, 0, 40, 40}, {0, 255, 0, 255}, BlendMode::None);
    r.endTarget();
    expectNear(rgbAt(r.readPixels(), 30, 30), {0, 255, 0}, "lifted");
}

// All four channels of the current target (a render target keeps its alpha).
Bitmap targetPixels(sdl::SdlRenderer& r) {
    // Reads the target that is current at the call, so it must run between beginTarget and
    // endTarget; afterwards it would read the outer target. RGBA32 names the byte order in memory,
    // which matches Bitmap on any machine, and the rows have no padding.
    Bitmap b(r.targetWidth(), r.targetHeight());
    EXPECT_EQ(SDL_RenderReadPixels(r.native(), nullptr, SDL_PIXELFORMAT_RGBA32, b.rgba.data(), b.width * 4), 0);
    return b;
}

std::array<int, 4> rgbaAt(const Bitmap& b, int x, int y) {
    const auto* p = b.pixel(x, y);
    return {p[0], p[1], p[2], p[3]};
}

void expectNear(std::array<int, 4> got, std::array<int, 4> want, const std::string& what) {
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(got[i], want[i], 3) << what << " channel " << i;
}

// The colour is black throughout and only the alpha forms the disc, so a mask that drew its own
// colour would darken the picture. Distances are taken from pixel centres: with size 16 and radius
// 7, row 8 starts at x = 1 (distance about 6.5), while x = 0 is 7.5 away and stays clear.
Bitmap circle(int size, float radius) {
    Bitmap b = solid(size, size, {0, 0, 0, 0});
    const float c = size / 2.f;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            if (std::hypot(x + .5f - c, y + .5f - c) <= radius) b.rgba[(y * size + x) * 4 + 3] = 255;
    return b;
}

// A picture cut by a circle drawn over it at twice the circle's size, smoothed.
Bitmap cutByCircle(sdl::SdlRenderer& r, BlendMode mode) {
    Bitmap gradient(32, 32);
    for (int i = 0; i < 32 * 32; ++i) {
        // Red grows with the column and green with the row, up to 31 * 8 = 248, which fits a byte.
        // Pixel 33 is column 1, row 1 and gets (8, 8). Since pixels differ by position, a shifted
        // result would show.
        const auto x = static_cast<std::uint8_t>(i % 32 * 8), y = static_cast<std::uint8_t>(i / 32 * 8);
        gradient.rgba[i * 4 + 0] = x, gradient.rgba[i * 4 + 1] = y, gradient.rgba[i * 4 + 2] = 160;
        gradient.rgba[i * 4 + 3] = 255;
    }
    TextureSource picture(std::move(gradient)), mask(circle(16, 7.f));
    auto target = TextureSource::renderTarget(32, 32);
    r.beginTarget(target.get(), Color{0, 0, 0, 0});
    // The picture must be in the target before the mask, because a mask only scales what is
    // already there.
    fill(r, {0, 0, 32, 32}, {255, 255, 255, 255}, BlendMode::None, &picture);
    const auto v = quad({0, 0, 32, 32}, {255, 255, 255, 255});
    // This goes round fill because the last argument turns smoothing on. The 16 px mask is doubled
    // in size, so its rim gets in-between alphas that a comparison of hard edges would miss.
    r.drawTriangles(&mask, v, kQuad, mode, true);
    Bitmap px = targetPixels(r);
    r.endTarget();
    return px;
}

// The mask modes use custom blend factors where the renderer has them (a GPU renderer; offscreen
// this is usually Mesa's), and the software renderer must give the same pixels. Run in a child
// process: GPU drivers unload at exit in a way the leak checker cannot attribute. Exit codes:
// 0 right, 1 wrong, 2 no such renderer here.
int maskCheck() {
    sdl::SdlVideo video(true);
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "1");
    SDL_Window* window = SDL_CreateWindow("mask", 0, 0, 32, 32, SDL_WINDOW_HIDDEN);
    if (!window) return 2;
    auto r = sdl::SdlRenderer::create(window, true);
    // A software renderer, or one without exact mask blending, is no reference to compare with, so
    // the check ends with 2 instead of reporting a mismatch.
    if (!r || r->isSoftware() || !r->supportsExactly(BlendMode::Mask)) return 2;
    struct Case {
        BlendMode mode;
        std::array<int, 3> want;
    };
    // Destination (200, 100, 40); source alpha 64 of 255. Only the alpha is scaled, so the screen's
    // colour stays; the alpha is compared through the render targets below.
    for (const Case& c : {Case{BlendMode::Mask, {200, 100, 40}}, Case{BlendMode::MaskInverted, {200, 100, 40}}}) {
        r->beginTarget(nullptr, Color{200, 100, 40, 255});
        fill(*r, {0, 0, 32, 32}, {255, 255, 255, 64}, c.mode);
        r->endTarget();
        const auto got = rgbAt(r->readPixels(), 16, 16);
        for (int i = 0; i < 3; ++i)
            if (std::abs(got[i] - c.want[i]) > 3) return 1;
    }
    // The software renderer's CPU mask gives the GPU's pixels.
    sdl::HeadlessScreen soft(32, 32);
    if (!soft.ok()) return 2;
    for (BlendMode mode : {BlendMode::Mask, BlendMode::MaskInverted}) {
        // Both pictures come from the same drawing steps, so only the renderer differs. The loop
        // compares alpha as well as colour.
        const Bitmap gpu = cutByCircle(*r, mode), cpu = cutByCircle(soft.renderer(), mode);
        for (std::size_t i = 0; i < gpu.rgba.size(); ++i)
            if (std::abs(gpu.rgba[i] - cpu.rgba[i]) > 3) return 1;
    }
    return 0;
}

TEST(SdlRendererDeathTest, MaskModesScaleTheDestinationOnTheGpuAndTheSoftwareRendererAgrees) {
    // In this style the child runs the test binary afresh instead of continuing from a plain fork,
    // so it does not inherit a half-used SDL or driver state.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The locals of maskCheck are destroyed when it returns; _Exit then skips the exit handlers
    // and static destructors. The predicate accepts 0 and 2, so a machine without such a renderer
    // passes, while a wrong pixel or death by a signal fails.
    EXPECT_EXIT(
        std::_Exit(maskCheck()), [](int status) { return WIFEXITED(status) && WEXITSTATUS(status) != 1; }, "");
}

// The software renderer has no custom blend factors; the mask modes must still scale the
// destination's alpha by the source's alpha (colour is straight, so it stays), inside the drawn
// triangles only, without drawing the source's colour.
TEST(SdlRenderer, MaskModesScaleTheDestinationOnTheSoftwareRenderer) {
    sdl::HeadlessScreen screen(32, 32);
    ASSERT_TRUE(screen.ok());
    auto& r = screen.renderer();
    ASSERT_FALSE(r.supportsExactly(BlendMode::Mask)) << "this test is about the software renderer";
    // The source alpha can come from the plain colour, from the texture or from the tint. The
    // three must mask alike, so the loop sends the same alpha through each of them.
    enum class Source { Colour, TextureAlpha, TintAlpha };
    const std::array<int, 4> dst{200, 100, 40, 255};
    auto target = TextureSource::renderTarget(24, 24);
    for (BlendMode mode : {BlendMode::Mask, BlendMode::MaskInverted}) {
        for (int alpha : {255, 0, 128}) {
            for (Source source : {Source::Colour, Source::TextureAlpha, Source::TintAlpha}) {
                const std::string what = std::string(mode == BlendMode::Mask ? "mask" : "maskinverted") + " alpha " +
                                         std::to_string(alpha) + " source " + std::to_string(static_cast<int>(source));
                const auto a = static_cast<std::uint8_t>(alpha);
                TextureSource tex(solid(4, 4, {10, 20, 30, source == Source::TextureAlpha ? a : std::uint8_t{255}}));
                const Color tint = source == Source::Colour      ? Color{10, 20, 30, a}
                                   : source == Source::TintAlpha ? Color{255, 255, 255, a}
                                                                 : Color{255, 255, 255, 255};
                r.beginTarget(target.get(), Color{200, 100, 40, 255});
                // The quad covers x 4 to 15 and y 4 to 19. Its diagonal runs from (16, 4) to (4,
                // 20), so (8, 8) and (13, 17) lie in different triangles, and (20, 8) and (8, 22)
                // lie outside.
                fill(r, {4, 4, 12, 16}, tint, mode, source == Source::Colour ? nullptr : &tex);
                const Bitmap px = targetPixels(r);
                r.endTarget();
                // Mask keeps the share alpha / 255 of the destination's alpha and the inverted
                // mode keeps the rest. With alpha 128 an opaque pixel ends at 128 or at 127.
                const int f = mode == BlendMode::Mask ? alpha : 255 - alpha;
                std::array<int, 4> want = dst;
                want[3] = dst[3] * f / 255;
                expectNear(rgbaAt(px, 8, 8), want, what + " inside");
                expectNear(rgbaAt(px, 13, 17), want, what + " second triangle");
                expectNear(rgbaAt(px, 20, 8), dst, what + " right of the quad");
                expectNear(rgbaAt(px, 8, 22), dst, what + " below the quad");
            }
        }
    }

    // The clip holds.
    auto wide = TextureSource::renderTarget(32, 32);
    r.beginTarget(wide.get(), Color{200, 100, 40, 255});
    r.setClip(Rect{0, 0, 16, 32});
    // A source alpha of 0 under Mask wipes the destination's alpha, so a pixel drawn past the
    // clip's right edge at 16 would show as transparent at x = 24.
    fill(r, {0, 0, 32, 32}, {0, 0, 0, 0}, BlendMode::Mask);
    r.setClip(std::nullopt);
    const Bitmap px = targetPixels(r);
    r.endTarget();
    expectNear(rgbaAt(px, 8, 16), {200, 100, 40, 0}, "masked inside the clip");
    expectNear(rgbaAt(px, 24, 16), {200, 100, 40, 255}, "kept outside the clip");

    // A mask reaching far past the target is cut to it.
    r.beginTarget(wide.get(), Color{200, 100, 40, 255});
    // The rectangle covers every column of the 32 px target but starts at row 8, so row 4 must
    // survive and row 20 must not.
    fill(r, {-5000, 8, 10000, 5000}, {0, 0, 0, 0}, BlendMode::Mask);
    const Bitmap far = targetPixels(r);
    r.endTarget();
    expectNear(rgbaAt(far, 16, 4), {200, 100, 40, 255}, "kept above it");
    expectNear(rgbaAt(far, 16, 20), {200, 100, 40, 0}, "masked below its top");
}

// A profile picture cut round: the picture drawn into a render texture, then a circle drawn over
// it as a mask (half-size and smoothed, so its rim is soft).
TEST(SdlRenderer, ACircleMaskCutsAPictureRoundOrOutOfItsMiddle) {
    sdl::HeadlessScreen screen(160, 64);
    ASSERT_TRUE(screen.ok());
    auto& r = screen.renderer();
    // The render texture's renderer is static. The old value is put back below, before the local
    // screen is destroyed, so later tests are not left with a dangling pointer.
    display::Renderer* const before = display::RenderTexture::renderer();
    display::RenderTexture::setRenderer(&r);
    auto picture = std::make_shared<display::Image>(display::Texture::fromBitmap(solid(8, 8, {200, 100, 40, 255})));
    // Both images come out at 64 px: 8 * 8 for the picture and 32 * 2 for the mask. The mask's
    // radius of 15 becomes 30, which leaves about 2 px between the disc and the edges.
    picture->setScale(8);
    auto mask = std::make_shared<display::Image>(display::Texture::fromBitmap(circle(32, 15)));
    mask->setScale(2);
    mask->smoothing = true;

    std::array<Bitmap, 2> cut;
    // Opening and closing the target with no drawing between still clears the screen.
    r.beginTarget(nullptr, Color{30, 120, 60, 255});  // a green ground to show them on
    r.endTarget();
    for (BlendMode mode : {BlendMode::Mask, BlendMode::MaskInverted}) {
        display::RenderTexture rt(64, 64, 1);
        mask->blendMode = mode;
        // The order matters: the picture goes in first, then the mask scales its alpha. Drawn the
        // other way round, the mask would meet an empty texture and the picture would stay whole.
        rt.drawBundled([&](display::RenderTexture& t) {
            t.draw(*picture);
            t.draw(*mask);
        });
        // Passing nullopt makes the texture current without clearing it; a colour here would wipe
        // the cut before it is read. The pixels are copied out because rt lives for one pass only.
        r.beginTarget(rt.texture()->source().get(), std::nullopt);
        cut[mode == BlendMode::Mask ? 0 : 1] = targetPixels(r);
        r.endTarget();
        // The cuts stand side by side on the 160 px screen, at columns 8 to 71 and 88 to 151.
        const float left = mode == BlendMode::Mask ? 8.f : 88.f;
        fill(r, {left, 0, 64, 64}, {255, 255, 255, 255}, BlendMode::Normal, rt.texture()->source().get());
    }
    display::RenderTexture::setRenderer(before);
    std::filesystem::create_directories(KESTROVA_SCREENSHOT_DIR);
    EXPECT_TRUE(screen.savePng(std::string(KESTROVA_SCREENSHOT_DIR) + "/circle_masks.png"));

    // Colour is straight: a cut pixel keeps its colour and loses its alpha.
    const std::array<int, 4> colour{200, 100, 40, 255}, clear{200, 100, 40, 0};
    // The corners are about 43 px from the centre, well past the radius of 30. The inner points
    // below are at most about 26 px away, so neither group touches the soft rim.
    for (auto [x, y] : {std::pair{1, 1}, {62, 1}, {1, 62}, {62, 62}}) {
        expectNear(rgbaAt(cut[0], x, y), clear, "round: corner");
        expectNear(rgbaAt(cut[1], x, y), colour, "ring: corner");
    }
    for (auto [x, y] : {std::pair{32, 32}, {20, 40}, {32, 6}}) {
        expectNear(rgbaAt(cut[0], x, y), colour, "round: inside");
        expectNear(rgbaAt(cut[1], x, y), clear, "ring: inside");
    }
    // Across the soft rim the two cuts share each pixel between them.
    int soft = 0;
    // Half a row is enough to cross the rim once. Where the mask leaves alpha 64, the inverted
    // mask must leave 191, so the pair adds up to 255 at each step.
    for (int x = 0; x < 32; ++x) {
        const int a = cut[0].pixel(x, 32)[3], b = cut[1].pixel(x, 32)[3];
        EXPECT_NEAR(a + b, 255, 3) << "x " << x;
        EXPECT_NEAR(cut[0].pixel(x, 32)[0], 200, 3) << "the colour stays straight across the rim at x " << x;
        if (a > 20 && a < 235) ++soft;
    }
    EXPECT_GT(soft, 0) << "a smoothed rim has partly covered pixels";
}

TEST(SdlTextRasterizer, FamiliesMapOntoLatoCuts) {
    struct Case {
        const char* family;
        bool bold;
        const char* file;
    };
    // A weight in the family name picks its own cut, while the flag turns the regular cut into the
    // bold one. A family with no entry of its own falls back to regular instead of failing.
    const Case cases[] = {
        {"SourceSansPro", false, "Lato-Regular.ttf"},
        {"SourceSansPro", true, "Lato-Bold.ttf"},
        {"SourceSansPro-Light", false, "Lato-Light.ttf"},
        {"SourceSansPro-Black", false, "Lato-Black.ttf"},
        {"SourceSansPro-Semibold", false, "Lato-Semibold.ttf"},
        {"Helvetica", false, "Lato-Regular.ttf"},
        {"Helvetica", true, "Lato-Bold.ttf"},
        {"Verdana", false, "Lato-Regular.ttf"},
        {"NoSuchFamily", false, "Lato-Regular.ttf"},
    };
    for (const auto& c : cases) {
        display::TextStyle s{c.family, 12, c.bold, false};
        EXPECT_EQ(sdl::SdlTextRasterizer::fileFor(s), c.file) << c.family << (c.bold ? " bold" : "");
        // The name alone would not reveal a font that is absent from the default folder, so the
        // file is looked for as well.
        EXPECT_TRUE(std::filesystem::exists(std::string(sdl::SdlTextRasterizer::kDefaultFontDir) + "/" + c.file));
    }
}

TEST(SdlTextRasterizer, TurkishTextRendersWhiteOnClearAndMeasuresItsWidth) {
    sdl::SdlTextRasterizer text;
    const display::TextStyle style{"SourceSansPro", 24, false, false};
    const std::string s = "ÇĞİÖŞÜ çğıöşü";
    const Bitmap b = text.render(style, s);
    ASSERT_FALSE(b.empty());
    // The bitmap has whole pixels while measure returns a float, so they may differ by up to one.
    EXPECT_NEAR(static_cast<float>(b.width), text.measure(style, s), 1.f);
    EXPECT_GE(text.lineHeight(style), 24.f);
    int inked = 0;
    for (int i = 0; i < b.width * b.height; ++i) {
        // Only pixels more than half covered are counted, so a faint haze cannot pass for text.
        // White is judged by the red byte alone.
        if (b.rgba[i * 4 + 3] > 128) {
            ++inked;
            EXPECT_EQ(b.rgba[i * 4 + 0], 255);
        }
    }
    EXPECT_GT(inked, 50);
    EXPECT_TRUE(text.render(style, "").empty());
    EXPECT_EQ(text.measure(style, ""), 0.f);
    // The bold cut must measure wider, which shows that the flag reaches the font and not just the
    // file name.
    EXPECT_GT(text.measure({"SourceSansPro", 24, true, false}, "Okey"), text.measure(style, "Okey"));
}

TEST(SdlTextRasterizer, AMissingFontFolderDrawsNothingAndSaysSoOnce) {
    okey::testsupport::LogCapture log;
    {
        // The rasterizer gets its own scope so that it is destroyed while the capture still runs.
        // Three calls meet the same absent font, yet one line is logged in total. The line height
        // stays positive, so layout still has a usable value.
        sdl::SdlTextRasterizer text("/nonexistent/fonts");
        const display::TextStyle style{"Helvetica", 20, false, false};
        EXPECT_TRUE(text.render(style, "abc").empty());
        EXPECT_EQ(text.measure(style, "abc"), 0.f);
        EXPECT_GT(text.lineHeight(style), 0.f);
    }
    log.stop();
    EXPECT_EQ(log.lines.size(), 1u);
}

TEST(ImageCodec, PngRoundTripKeepsStraightAlphaAndRejectsGarbage) {
    Bitmap b(3, 2);
    // The values run from 0 to 5 * 40 + 30 = 230 and differ within each pixel. The first pixels
    // have low alpha, so multiplying the colours by it on the way would lose digits and break the
    // exact comparison below.
    for (int i = 0; i < 6; ++i)
        for (int c = 0; c < 4; ++c) b.rgba[i * 4 + c] = static_cast<std::uint8_t>(i * 40 + c * 10);
    const std::string path = std::string(KESTROVA_BINARY_DIR) + "/codec_roundtrip.png";
    std::string why;
    ASSERT_TRUE(assets::savePng(b, path, &why)) << why;
    auto back = assets::decodeImageFile(path);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->width, 3);
    EXPECT_EQ(back->height, 2);
    EXPECT_EQ(back->rgba, b.rgba);

    // These seven bytes are shorter than the eight-byte PNG signature. The reason string must be
    // filled as well.
    const std::uint8_t garbage[] = {0x89, 'P', 'N', 'G', 1, 2, 3};
    EXPECT_FALSE(assets::decodeImage(garbage, &why));
    EXPECT_FALSE(why.empty());
    // A signature then a chunk length near 2 GB: refused at once, not after libpng skips it.
    const std::uint8_t bogus[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 'n', 'o', 't',
                                  ' ',  'r', 'e', 'a', 'l',  'l',  'y',  0,    0,   0,   0};
    EXPECT_FALSE(assets::decodeImage(bogus));
    // Cut anywhere, a good PNG is refused rather than read past its end.
    std::vector<std::uint8_t> bytes;
    {
        std::ifstream in(path, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    // This also guards the cuts below: first() needs a count no greater than the span's size, and
    // 20 has to be a real cut.
    ASSERT_GT(bytes.size(), 40u);
    EXPECT_TRUE(assets::decodeImage(bytes));
    // The cuts fall in three places: inside the final chunk's checksum, halfway through, and after
    // 20 bytes, where the header chunk has given the width but not yet the height.
    for (std::size_t cut : {bytes.size() - 1, bytes.size() / 2, std::size_t{20}})
        EXPECT_FALSE(assets::decodeImage(std::span(bytes).first(cut))) << "cut at " << cut;
    EXPECT_FALSE(assets::decodeImageFile("/nonexistent/x.png"));
    // The path was written to before, so the refusal is due to the empty bitmap.
    EXPECT_FALSE(assets::savePng(Bitmap{}, path));
    std::filesystem::remove(path);
}

}  // namespace
