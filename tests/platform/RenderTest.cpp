/*
 * Builds small display trees, advances the harness by a frame and compares the draw calls that
 * RecordingRenderer kept. Positions are set in stage units and checked in pixels, with two pixels
 * to a unit throughout. The tests cover batching, blend modes, clipping, sliced and trimmed
 * textures and drawing into a texture. The last one counts drawn frames, to show that a step which
 * changes nothing on screen is not drawn.
 */
#include <gtest/gtest.h>

#include "platform/display/BlendModes.h"
#include <functional>
#include <vector>

#include "platform/display/Image.h"
#include "platform/display/Juggler.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Tween.h"
#include "platform/display/Quad.h"
#include "platform/display/RenderTexture.h"
#include "platform/display/Scale3Image.h"
#include "platform/display/Scale9Image.h"
#include "platform/display/Sprite.h"
#include "platform/testing/Harness.h"
#include "platform/testing/RecordingRenderer.h"

using namespace platform::display;
using platform::testing::Harness;
using platform::testing::RecordingRenderer;

namespace {

class RenderTest : public ::testing::Test {
protected:
    // The harness keeps a plain pointer to r. Members are destroyed in reverse order, r before h,
    // so TearDown takes the pointer back while both still exist.
    void SetUp() override { h.setRenderer(&r); }
    void TearDown() override { h.setRenderer(nullptr); }
    void frame() { h.advanceFrames(1); }
    // Pixel rectangle covered by quad `q` of draw `d`.
    Rect quadPixels(std::size_t d, std::size_t q) const {
        // A quad has four vertices in a row, the first its top-left corner and the fourth its
        // bottom-right, so quad 2 starts at vertex 8. This holds for quads that are not rotated.
        const auto& v = r.draws().at(d).vertices;
        const Point a = v.at(q * 4).position, b = v.at(q * 4 + 3).position;
        return {a.x, a.y, b.x - a.x, b.y - a.y};
    }
    Harness h;
    RecordingRenderer r;
};

}  // namespace

TEST_F(RenderTest, QuadsLandInScreenPixelsOnAWideScreen) {
    h.setScreenSize(1136, 640);
    auto q = std::make_shared<Quad>(10, 20, Color::rgb(0x00FF00));
    // The screen is 1136 / 2 = 568 units wide and the stage 480, which leaves 44 units on either
    // side. So x = -44 is the left edge of the screen, pixel 0.
    q->setPosition(-44, 0);
    q->alpha = 0.5f;
    h.stage().top().addChild(q);
    frame();
    ASSERT_EQ(r.draws().size(), 1u);
    EXPECT_EQ(r.draws()[0].texture, nullptr);
    EXPECT_EQ(quadPixels(0, 0), (Rect{0, 0, 20, 40}));
    // Alpha 0.5 of 255 is 127.5 and rounds up to 128.
    EXPECT_EQ(r.draws()[0].vertices[0].color, (Color{0, 255, 0, 128}));
}

TEST_F(RenderTest, HiddenAndClearNodesDrawNothingButBatchesJoin) {
    auto tex = Texture::fromBitmap(Bitmap(8, 8), 1, "tile");
    auto other = Texture::fromBitmap(Bitmap(8, 8), 1, "other");
    for (int i = 0; i < 10; ++i) h.stage().top().addChild(std::make_shared<Image>(tex));
    // These two use another texture, so drawing either one would add a second draw call.
    auto hidden = std::make_shared<Image>(other);
    hidden->visible = false;
    auto clear = std::make_shared<Image>(other);
    clear->alpha = 0;
    h.stage().top().addChild(hidden);
    h.stage().top().addChild(clear);
    frame();
    ASSERT_EQ(r.draws().size(), 1u) << "one texture, one draw call";
    EXPECT_EQ(r.quadCount(), 10);
    // Index 5 splits the ten tiles: five, the other texture, then five more, which makes three
    // calls.
    h.stage().top().addChildAt(std::make_shared<Image>(other), 5);
    frame();
    EXPECT_EQ(r.draws().size(), 3u) << "another texture between breaks the batch";
}

TEST_F(RenderTest, BlendModesByNameInheritAndRegister) {
    EXPECT_TRUE(registerBlendMode("mask", BlendFactor::Zero, BlendFactor::SourceAlpha));
    EXPECT_TRUE(registerBlendMode("mask", BlendFactor::Zero, BlendFactor::SourceAlpha)) << "again is harmless";
    // This name is known although the test registers just "mask".
    EXPECT_EQ(blendModeByName("maskinverted"), BlendMode::MaskInverted);
    // A pair of factors that matches no supported mode is refused.
    EXPECT_FALSE(registerBlendMode("odd", BlendFactor::SourceColor, BlendFactor::SourceColor));

    auto group = std::make_shared<Sprite>();
    ASSERT_TRUE(group->setBlendMode("none"));
    // An unknown name returns false and leaves the mode as it was; the first draw below still has
    // None.
    EXPECT_FALSE(group->setBlendMode("nonsense"));
    group->addChild(std::make_shared<Quad>(4, 4));
    auto own = std::make_shared<Quad>(4, 4);
    own->setBlendMode("add");
    group->addChild(own);
    h.stage().top().addChild(group);
    frame();
    ASSERT_EQ(r.draws().size(), 2u);
    EXPECT_EQ(r.draws()[0].mode, BlendMode::None) << "inherited from the parent";
    EXPECT_EQ(r.draws()[1].mode, BlendMode::Add);
}

TEST_F(RenderTest, ClipRectBecomesAPixelScissor) {
    auto list = std::make_shared<Sprite>();
    list->setPosition(10, 10);
    // The rectangle is in the sprite's own units: moved by (10, 10) and doubled, it becomes the
    // scissor {20, 20, 100, 60}. Both quads are untextured, yet they cannot share a call because
    // their clips differ.
    list->clipRect = Rect{0, 0, 50, 30};
    list->addChild(std::make_shared<Quad>(200, 200));
    h.stage().top().addChild(list);
    h.stage().top().addChild(std::make_shared<Quad>(5, 5));
    frame();
    ASSERT_EQ(r.draws().size(), 2u);
    EXPECT_EQ(r.draws()[0].clip, (Rect{20, 20, 100, 60}));
    EXPECT_FALSE(r.draws()[1].clip.has_value());
}

TEST_F(RenderTest, SlicedImagesKeepTheirFixedParts) {
    auto tex = Texture::fromBitmap(Bitmap(60, 60), 2, "panel");  // 30 x 30 units
    // The inner rectangle leaves borders of 10 units on all sides. At 100 x 50 units the centre is
    // 80 x 30, or 160 x 60 pixels. The parts come row by row, so 0 is the top-left corner, 4 the
    // centre and 8 the bottom-right corner.
    auto nine = std::make_shared<Scale9Image>(tex, Rect{10, 10, 10, 10});
    nine->setSize(100, 50);
    h.stage().top().addChild(nine);
    frame();
    ASSERT_EQ(r.quadCount(), 9);
    EXPECT_EQ(quadPixels(0, 0), (Rect{0, 0, 20, 20})) << "top-left corner keeps 10 units";
    EXPECT_EQ(quadPixels(0, 4), (Rect{20, 20, 160, 60})) << "the centre stretches";
    EXPECT_EQ(quadPixels(0, 8), (Rect{180, 80, 20, 20}));
    const auto& uv = r.draws()[0].vertices[4 * 4 + 3].uv;  // centre's bottom-right
    // The centre ends 20 units into the texture, which is pixel 40 of 60; stretching changes
    // positions but not texture coordinates.
    EXPECT_FLOAT_EQ(uv.x, 40.f / 60);

    // Taken out first, so that the count of three below belongs to the next image alone.
    nine->removeFromParent();
    // The ends keep 10 units each, and of the 300 units of height the middle gets 280, or 560
    // pixels.
    auto three = std::make_shared<Scale3Image>(tex, 10, 10, Direction::Vertical, 1);
    three->setSize(30, 300);
    EXPECT_FLOAT_EQ(three->height(), 300);
    h.stage().top().addChild(three);
    frame();
    ASSERT_EQ(r.quadCount(), 3);
    EXPECT_EQ(quadPixels(0, 0), (Rect{0, 0, 60, 20}));
    EXPECT_EQ(quadPixels(0, 1), (Rect{0, 20, 60, 560}));
    EXPECT_EQ(quadPixels(0, 2), (Rect{0, 580, 60, 20}));
}

TEST_F(RenderTest, TrimmedAtlasRegionSitsInItsFrame) {
    auto atlas = std::make_shared<TextureSource>(Bitmap(100, 100));
    // 20 x 10 pixels cut from a 40 x 30 picture, placed 5 right and 8 down in it.
    auto tex = std::make_shared<Texture>(atlas, Rect{50, 50, 20, 10}, 1.f, "trimmed", Rect{-5, -8, 40, 30});
    auto img = std::make_shared<Image>(tex);
    // The size is that of the whole picture, including the trimmed border, not of the 20 x 10
    // region.
    EXPECT_FLOAT_EQ(img->width(), 40);
    h.stage().top().addChild(img);
    frame();
    // The frame's offset of (-5, -8) puts the region at (5, 8) in the picture, pixel (10, 16).
    EXPECT_EQ(quadPixels(0, 0), (Rect{10, 16, 40, 20}));
    // The region starts at pixel 50 of 100 both ways, hence 0.5.
    EXPECT_EQ(r.draws()[0].vertices[0].uv, (Point{0.5f, 0.5f}));
}

TEST_F(RenderTest, RenderTextureDrawsIntoItsOwnTarget) {
    RenderTexture rt(480, 320);
    EXPECT_FLOAT_EQ(rt.texture()->scale(), 2) << "defaults to the stage's pixels per unit";
    auto dark = std::make_shared<Quad>(480, 320, Color::rgb(0x000000));
    dark->alpha = 0.5f;
    std::vector<const TextureSource*> targets;
    rt.drawBundled([&](RenderTexture& t) {
        // The temporary quad dies at the end of this statement, so draw() has to be done with it
        // by then.
        t.draw(*std::make_shared<Quad>(480, 320));
        t.draw(*dark);
    });
    // The calls are recorded without a frame() in this test.
    for (const auto& d : r.draws()) targets.push_back(d.target);
    ASSERT_EQ(targets.size(), 2u);
    EXPECT_EQ(targets[0], rt.texture()->source().get());
    EXPECT_EQ(r.draws()[1].vertices[3].position, (Point{960, 640}));
    EXPECT_EQ(r.draws()[1].vertices[0].color.a, 128);
    EXPECT_TRUE(rt.texture()->source()->isRenderTarget());
}

// A frame whose draw calls are those of the frame drawn last is not drawn: the screen keeps its
// picture. Whatever changes what is drawn draws again, each change once.
TEST_F(RenderTest, OnlyFramesThatChangeAreDrawn) {
    auto q = std::make_shared<Quad>(40, 30, Color::rgb(0x336699));
    h.stage().top().addChild(q);
    auto picture = std::make_shared<Image>(Texture::fromBitmap(Bitmap(2, 2), 1, "p"));
    h.stage().top().addChild(picture);
    // Not given to the juggler yet, so it stays on its first picture and cannot disturb the counts
    // below.
    auto clip = std::make_shared<MovieClip>(
        std::vector<TexturePtr>{Texture::fromBitmap(Bitmap(4, 4), 1, "f0"), Texture::fromBitmap(Bitmap(4, 4), 1, "f1")},
        10);
    h.stage().top().addChild(clip);
    frame();
    const int first = r.frames();
    EXPECT_EQ(first, 1);
    for (int i = 0; i < 5; ++i) frame();
    EXPECT_EQ(r.frames(), first) << "an unchanged tree draws nothing";
    EXPECT_FALSE(h.runtime().drewLastStep());

    struct Change {
        const char* what;
        std::function<void()> make;
    };
    // The order matters: the node is moved and faded before it is hidden, because changes to a
    // hidden node would not alter the draw calls.
    const std::vector<Change> changes = {
        {"a moved node", [&] { q->x += 1; }},
        {"a faded node", [&] { q->alpha = 0.5f; }},
        {"a hidden node", [&] { q->visible = false; }},
        {"a picture drawn anew", [&] { picture->texture()->source()->replace(Bitmap(2, 2)); }},
        {"a new stage colour", [&] { h.stage().color = Color::rgb(0x101010); }},
        {"a resized stage",
         [&] {
             h.runtime().setScreenSize(1136, 640);
             r.setTargetSize(1136, 640);
         }},
        {"a redraw asked for", [&] { h.runtime().invalidate(); }},
    };
    for (const auto& c : changes) {
        // The first frame must draw exactly once for the change, and the second must find nothing
        // new.
        const int before = r.frames();
        c.make();
        frame();
        EXPECT_EQ(r.frames(), before + 1) << c.what;
        frame();
        EXPECT_EQ(r.frames(), before + 1) << c.what << " draws once";
    }

    // Running animations draw every frame they change something, and stop drawing with them.
    q->visible = true;
    // Showing the node again needs a draw of its own, which must not be counted as the tween's.
    frame();
    auto tween = std::make_shared<Tween>(q, 0.1);
    tween->moveTo(200, 100);
    h.runtime().juggler().add(tween);
    int before = r.frames();
    for (int i = 0; i < 3; ++i) frame();
    EXPECT_EQ(r.frames(), before + 3) << "a running tween";
    // Goes well past the tween's 0.1 seconds, so it has ended before the next count.
    h.advance(0.2);
    before = r.frames();
    frame();
    EXPECT_EQ(r.frames(), before) << "an ended tween";
    clip->play();
    h.runtime().juggler().add(clip);
    before = r.frames();
    // At 10 pictures a second, half a second gives about five changes; asking for at least four
    // leaves room for where the steps fall.
    h.advance(0.5);
    EXPECT_GE(r.frames(), before + 4) << "a playing movie clip, one draw per frame of it";
    clip->pause();
    // One frame goes by after the pause to draw any last change before counting.
    frame();
    before = r.frames();
    frame();
    EXPECT_EQ(r.frames(), before) << "a paused movie clip";
}
