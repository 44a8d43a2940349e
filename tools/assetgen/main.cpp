// assetgen: draws the app's textures, bitmap fonts and sounds into an asset folder.
//   assetgen --out DIR [--fonts LATO_DIR] [--contact-sheet FILE]
#include <cstdio>
#include <algorithm>
#include <filesystem>
#include <future>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include "Art.h"
#include "BitmapFont.h"
#include "ContactSheet.h"
#include "Embedded.h"
#include "Output.h"
#include "Synth.h"

#ifndef ASSETGEN_LATO_DIR
// Default font folder when --fonts is not given; a build can define its own value instead.
#define ASSETGEN_LATO_DIR "/usr/share/fonts/truetype/lato"
#endif

namespace fs = std::filesystem;
using namespace assetgen;

namespace {

struct Options {
    // An empty contactSheet means that no sheet is made; an empty out is refused by parse.
    std::string out, fonts = ASSETGEN_LATO_DIR, contactSheet;
};

// Options may come in any order, and a repeated one replaces the earlier value.
Options parse(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // Moves i past the value, so the loop does not take it for an option. The value is used as
        // it stands, even if it begins with dashes.
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) throw std::runtime_error(a + " needs a value");
            return argv[++i];
        };
        if (a == "--out") o.out = value();
        else if (a == "--fonts") o.fonts = value();
        else if (a == "--contact-sheet") o.contactSheet = value();
        else throw std::runtime_error("unknown option " + a);
    }
    if (o.out.empty()) throw std::runtime_error("usage: assetgen --out DIR [--fonts DIR] [--contact-sheet FILE]");
    return o;
}

Canvas render(const Art& art, Fonts& fonts, float k) {
    // Rounded to whole pixels and never below 1, so a tiny shape still gets a canvas: a width of
    // 33 at k = 0.5 becomes 17.
    const int w = std::max(1, static_cast<int>(std::lround(art.w * k)));
    const int h = std::max(1, static_cast<int>(std::lround(art.h * k)));
    Canvas c(w, h, k);
    art.draw(c, fonts);
    return c;
}

// Draws one group at one scale and writes it; each task has its own fonts.
std::vector<Canvas> drawGroup(const Options& o, const Group& g, int scale) {
    Fonts fonts(o.fonts);
    // Art is laid out in 2x pixels, so the 2x set is drawn at 1.0 and the 1x set at half size.
    const float k = scale == 2 ? 1.0f : 0.5f;
    const std::string dir = o.out + "/textures/" + std::to_string(scale) + "x";
    std::vector<Canvas> canvases;
    std::vector<std::string> names;
    for (const auto& a : g.items) {
        canvases.push_back(render(a, fonts, k));
        names.push_back(a.name);
    }
    if (names.empty()) {
    } else if (g.atlas.empty()) {
        for (std::size_t i = 0; i < names.size(); ++i) writePng(dir + "/" + names[i] + ".png", canvases[i]);
    } else {
        writeAtlas(dir, g.atlas, names, canvases, scale == 2 ? 2048 : 1024);
    }
    // In the order of g.items, which run relies on to match canvases with names.
    return canvases;
}

// Checks the names, makes the folders, starts the tasks, waits for them and then draws the
// optional contact sheet. The tasks hold references to o and groups, so both must outlive them.
void run(const Options& o) {
    const std::vector<Group> groups = {bootArt(),  kitArt(),    systemArt(), tableArt(),
                                       lobbyArt(), socialArt(), largeArt()};
    // Names must be unique across groups, since ungrouped textures share one folder. The check
    // comes before any folder is made.
    std::set<std::string> seen;
    for (const auto& g : groups)
        for (const auto& a : g.items)
            if (!seen.insert(a.name).second) throw std::runtime_error("texture drawn twice: " + a.name);
    for (const char* sub : {"/textures/1x", "/textures/2x", "/fonts/1x", "/fonts/2x", "/audio"})
        fs::create_directories(o.out + sub);

    // Every file is written by exactly one task, so the result does not depend on their order.
    std::vector<std::future<std::vector<Canvas>>> drawn2x;
    // The destructor of a future from std::async waits for its task. Declared after groups, these
    // vectors are destroyed first, so an exception below cannot leave a task reading a dead group.
    std::vector<std::future<void>> tasks;
    for (const auto& g : groups) {
        // The 2x canvases are kept for the contact sheet; the 1x task drops its own once they are
        // written.
        drawn2x.push_back(std::async(std::launch::async, [&o, &g] { return drawGroup(o, g, 2); }));
        tasks.push_back(std::async(std::launch::async, [&o, &g] { drawGroup(o, g, 1); }));
    }
    const std::vector<BitmapFontSpec> bitmapFonts = {
        // The face is the name the runtime registers the font under.
        {"lato", "lato", Face::Black, 64},
        {"latolight", "latolight", Face::Light, 64},
        {"latotile", "latotile", Face::Black, 56},
    };
    // f is captured by copy because bitmapFonts is declared after the futures and would be gone
    // before they finish if a get() throws.
    for (const int scale : {2, 1})
        for (const auto& f : bitmapFonts)
            tasks.push_back(std::async(std::launch::async, [&o, f, scale] {
                Fonts fonts(o.fonts);
                // Sizes are given for 2x: 64 is written as 64 and 32, 56 as 56 and 28.
                writeBitmapFont(o.out + "/fonts/" + std::to_string(scale) + "x", fonts, f,
                                scale == 2 ? f.size : f.size / 2);
            }));
    tasks.push_back(std::async(std::launch::async, [&o] {
        for (const auto& s : soundSet()) writeWav(o.out + "/audio/" + s.name + ".wav", s.make());
    }));
    tasks.push_back(std::async(std::launch::async, [&o] {
        Fonts fonts(o.fonts);
        writeEmbedded(o.out + "/embedded", fonts);
    }));

    std::vector<std::vector<Canvas>> kept;
    // get() rethrows what a task threw. Collecting in order keeps kept[g] in step with groups[g].
    for (auto& f : drawn2x) kept.push_back(f.get());
    for (auto& t : tasks) t.get();

    if (!o.contactSheet.empty()) {
        Fonts fonts(o.fonts);
        std::vector<Drawn> all;
        // Entries point into kept, which must not change until the sheet is written.
        for (std::size_t g = 0; g < groups.size(); ++g)
            for (std::size_t i = 0; i < groups[g].items.size(); ++i)
                all.push_back({groups[g].items[i].name, &kept[g][i]});
        std::sort(all.begin(), all.end(), [](const Drawn& a, const Drawn& b) { return a.name < b.name; });
        fs::create_directories(fs::path(o.contactSheet).parent_path());
        writeContactSheet(o.contactSheet, fonts, all);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (TTF_Init() != 0) {
        std::fprintf(stderr, "assetgen: %s\n", TTF_GetError());
        return 1;
    }
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    int rc = 0;
    try {
        // run has returned or unwound before the library shuts down below, so its fonts are closed
        // while SDL_ttf is still up.
        run(parse(argc, argv));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "assetgen: %s\n", e.what());
        rc = 1;
    }
    IMG_Quit();
    TTF_Quit();
    return rc;
}
