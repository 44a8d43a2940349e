// Frame cost of a scene shaped like a full game table (~300 nodes): (a) a whole frame drawn by
// SDL's software renderer at 960 x 640 headless, (b) the tree work alone (advance, transforms,
// bounds, hit tests, draw list) without rasterising.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "platform/assets/AssetManager.h"
#include "platform/core/Runtime.h"
#include "platform/display/Image.h"
#include "platform/display/Juggler.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/display/Tween.h"
#include "platform/sdl/HeadlessScreen.h"
#include "platform/testing/RecordingRenderer.h"
#include "platform/sdl/ImageCodec.h"

namespace {

using namespace platform;
using namespace platform::display;

// Loaded on the first call and kept for the process. Both benchmarks call it before their timed
// loop, so decoding the images stays out of the frame cost.
assets::AssetManager& assetSet() {
    static const std::unique_ptr<assets::AssetManager> am = [] {
        auto m = std::make_unique<assets::AssetManager>(2.f, std::make_shared<platform::sdl::SdlImageDecoder>());
        m->enqueueAssetRoot(KESTROVA_ASSET_DIR);
        m->loadQueueNow();
        return m;
    }();
    return *am;
}

// A missing name gets a blank 8 x 8 bitmap, so the node count is the same with or without the
// asset, though the pixels drawn differ.
TexturePtr tex(const std::string& name) {
    if (auto t = assetSet().getTexture(name)) return t;
    return Texture::fromBitmap(Bitmap(8, 8), 2, name);  // keeps the scene's shape without the asset
}

// Builds the whole tree in its constructor. The clock and the moving tile are kept as handles
// because Table changes them from frame to frame; the rest stays as built.
struct Scene {
    std::shared_ptr<Sprite> root = std::make_shared<Sprite>();
    std::shared_ptr<TextField> clock;
    std::shared_ptr<Node> movingTile;
    int nodes = 0;

    // Every node except the root enters the tree here, which keeps the count right. The
    // constructor adds one for the root, and the finished scene comes to 294.
    template <typename T>
    std::shared_ptr<T> add(Sprite& parent, std::shared_ptr<T> node) {
        parent.addChild(node);
        ++nodes;
        return node;
    }
    std::shared_ptr<Sprite> sprite(Sprite& parent, float x, float y) {
        auto s = add(parent, std::make_shared<Sprite>());
        s->setPosition(x, y);
        return s;
    }
    std::shared_ptr<Image> image(Sprite& parent, const std::string& name, float x, float y) {
        auto i = add(parent, std::make_shared<Image>(tex(name)));
        i->setPosition(x, y);
        return i;
    }
    std::shared_ptr<TextField> text(Sprite& parent, float x, float y, float w, float h, std::string s, std::string font,
                                    float size, Color c = Color::rgb(0xFFFFFF)) {
        auto t = add(parent, std::make_shared<TextField>(w, h, std::move(s), std::move(font), size, c));
        t->setPosition(x, y);
        return t;
    }
    // A tile: its picture, its number and a small mark.
    std::shared_ptr<Sprite> tile(Sprite& parent, float x, float y, int number, float scale = 1) {
        // One tile is four nodes: this sprite, the picture and two texts. Scaling the sprite
        // scales the three children with it.
        auto t = sprite(parent, x, y);
        t->setScale(scale);
        image(*t, "tile_bg_with_bevel", 0, 0);
        // The colour follows the number modulo 4, so tile 7 takes index 3, the orange one.
        static const std::uint32_t colours[4] = {0xC62828, 0x1565C0, 0x212121, 0xEF6C00};
        text(*t, 0, 4, 26, 22, std::to_string(number), "latotile", 20, Color::rgb(colours[number % 4]));
        text(*t, 0, 26, 26, 10, "•", "lato", 8, Color::rgb(colours[number % 4]));
        return t;
    }

    Scene() {
        ++nodes;
        // The background is the first child and lies under everything else, so it has nothing
        // beneath it to blend with.
        image(*root, "kestrova_bg_hd", 0, 0)->blendMode = BlendMode::None;
        image(*root, "game_mid_tiles_bg", 200, 110);
        // Four seats: frame, avatar, name, chips, gift button, turn ring.
        const Point seats[4] = {{190, 250}, {400, 120}, {190, 10}, {10, 120}};
        for (int s = 0; s < 4; ++s) {
            auto seat = sprite(*root, seats[s].x, seats[s].y);
            image(*seat, "frame_bg", 0, 0);
            add(*seat, std::make_shared<Quad>(30, 30, Color::rgb(0x6D4C41)))->setPosition(4, 4);
            text(*seat, 40, 2, 80, 14, "Oyuncu " + std::to_string(s + 1), "lato", 12);
            text(*seat, 40, 18, 80, 12, "12.500 Çip", "latolight", 10);
            image(*seat, "frame_btn_gift", 120, 4);
            // The ring is added to all four seats and shown on the first. The hidden three still
            // count as nodes.
            image(*seat, "tile_rotater", -4, -4)->visible = s == 0;
        }
        // The rack with 15 tiles.
        auto rack = sprite(*root, 20, 230);
        image(*rack, "istaka", 0, 0);
        // Twelve tiles to a row, by integer division before the cast: tile 12 starts the second
        // row at x 10, y 46. Numbers wrap after 13, so the last two tiles read 1 and 2.
        for (int i = 0; i < 15; ++i) tile(*rack, 10 + float(i % 12) * 30, 6 + float(i / 12) * 40, i % 13 + 1);
        // Four thrown piles, ten tiles each, and the middle pile.
        const Point piles[4] = {{330, 200}, {330, 60}, {110, 60}, {110, 200}};
        for (const Point& p : piles) {
            auto pile = sprite(*root, p.x, p.y);
            image(*pile, "game_thrown_tiles_bg", 0, 0);
            // Tiles shift by 2 units each, so they overlap heavily and cause overdraw. Stepping by
            // 7 modulo 13 gives ten different numbers: 1, 8, 2, 9 and so on.
            for (int i = 0; i < 10; ++i) tile(*pile, float(i) * 2, float(i) * 2, (i * 7) % 13 + 1, 0.7f);
        }
        // Added to the root after the piles, so it is drawn above them while it slides.
        movingTile = tile(*root, 230, 130, 7);
        // Buttons and texts.
        const char* buttons[] = {"game_button_back",       "game_button_chat", "game_button_double",
                                 "game_button_show_tiles", "btn_sit",          "gift_btn_send_single"};
        for (int i = 0; i < 6; ++i) {
            auto b = sprite(*root, 10 + float(i) * 70, 290);
            image(*b, buttons[i], 0, 0);
            text(*b, 0, 4, 60, 16, "Düğme", "lato", 12);
        }
        image(*root, "game_info_cost_bg", 380, 4);
        text(*root, 384, 6, 90, 14, "Masa: 1.000", "SourceSansPro", 12);
        clock = text(*root, 384, 22, 90, 14, "00:00", "SourceSansPro", 12);
        text(*root, 10, 4, 150, 14, "Oda: Çaylak Salonu", "SourceSansPro", 12);
        text(*root, 150, 150, 180, 20, "Sıra sizde", "SourceSansPro", 16);
        for (int i = 0; i < 6; ++i)
            text(*root, 300, 140 + float(i) * 12, 170, 12, "Sohbet satırı " + std::to_string(i), "Helvetica", 10);
    }
};

// A runtime with the scene on stage and a tile sliding back and forth.
struct Table {
    // Declared first so that it outlives the scene and the tween, which are released before it.
    core::Runtime runtime;
    Scene scene;
    std::shared_ptr<Tween> slide;
    int frame = 0;
    Table() {
        runtime.stage().addChild(scene.root);
        // At 1/60 s per tick, one leg from (230, 130) to (260, 160) lasts 60 ticks.
        slide = runtime.juggler().tween(scene.movingTile, 1.0);
        slide->moveTo(260, 160);
        slide->repeatCount = 0;
        slide->reverse = true;
    }
    // Per frame: the ring's text changes, a few points are hit-tested, a few bounds read.
    void tick() {
        // Division and modulo run left to right, giving 10 to 59: tick 30 shows 00:11 and tick
        // 1500 is back at 00:10. The text keeps five characters throughout.
        if (++frame % 30 == 0) scene.clock->setText("00:" + std::to_string(10 + frame / 30 % 50));
        // The queries come before the step, so they see the tree as the previous tick left it. The
        // second point lies on the moving tile at its start and off it at the far end, so its
        // answer changes during the slide.
        benchmark::DoNotOptimize(runtime.stage().hitAt({60, 250}));
        benchmark::DoNotOptimize(runtime.stage().hitAt({240, 140}));
        benchmark::DoNotOptimize(runtime.stage().hitAt({470, 310}));
        benchmark::DoNotOptimize(scene.movingTile->bounds(nullptr));
        benchmark::DoNotOptimize(scene.root->bounds(nullptr));
        // A fixed step, not measured time, so tick n has the same animation state however fast the
        // machine is.
        runtime.step(1.0 / 60);
    }
};

void BM_TableFrameSoftware(benchmark::State& state) {
    assetSet();
    sdl::HeadlessScreen screen(960, 640);
    if (!screen.ok()) {
        state.SkipWithError("no headless screen");
        return;
    }
    // Set before the table is built, so its text fields have a rasterizer from the start.
    TextField::setTextRasterizer(screen.text());
    Table table;
    table.runtime.setRenderer(&screen.renderer());
    for (int i = 0; i < 10; ++i) {  // uploads and text rasterising happen once
        table.tick();
        screen.renderer().present();
    }
    for (auto _ : state) {
        table.tick();
        screen.renderer().present();
    }
    state.counters["nodes"] = table.scene.nodes;
    state.counters["draw_calls"] = table.runtime.painter().drawCalls();
    // kIsRate divides the iterations by the elapsed time, which gives frames per second.
    state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    // The rasterizer setting is static and would outlive this function's screen, so it is cleared
    // here, along with the runtime's pointer to the renderer.
    table.runtime.setRenderer(nullptr);
    TextField::setTextRasterizer(nullptr);
}
BENCHMARK(BM_TableFrameSoftware)->Unit(benchmark::kMillisecond);

void BM_TableFrameNoRaster(benchmark::State& state) {
    assetSet();
    sdl::HeadlessScreen screen(64, 64);  // text measuring only
    TextField::setTextRasterizer(screen.text());
    // Stands in for the SDL renderer at the same 960 x 640, so the drawing calls are made but no
    // pixels are filled.
    testing::RecordingRenderer recorder(960, 640);
    recorder.keep = false;
    Table table;
    table.runtime.setRenderer(&recorder);
    // The same ten warm-up ticks as the software run, so both start timing at tick 11 with the
    // same animation state.
    for (int i = 0; i < 10; ++i) table.tick();
    for (auto _ : state) table.tick();
    state.counters["nodes"] = table.scene.nodes;
    state.counters["quads"] = table.runtime.painter().quads();
    state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    table.runtime.setRenderer(nullptr);
    TextField::setTextRasterizer(nullptr);
}
BENCHMARK(BM_TableFrameNoRaster)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
