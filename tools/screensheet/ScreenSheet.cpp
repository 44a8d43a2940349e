// One contact sheet of screen pictures: every PNG of a folder, in name order, scaled into the cells
// of a grid with its file name under it, written as one PNG. A reviewer sees the whole app at once.
//
//   screensheet --in DIR --out FILE [--font TTF] [--columns N] [--cell-width PX]
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceFree>;

struct FontClose {
    void operator()(TTF_Font* f) const { TTF_CloseFont(f); }
};
using Font = std::unique_ptr<TTF_Font, FontClose>;

struct Options {
    fs::path in, out;
    fs::path font = "/usr/share/fonts/truetype/lato/Lato-Bold.ttf";
    int columns = 6;
    int cellWidth = 320;
};

bool parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        const char* v = nullptr;
        if (a == "--in" && (v = value())) o.in = v;
        else if (a == "--out" && (v = value())) o.out = v;
        else if (a == "--font" && (v = value())) o.font = v;
        else if (a == "--columns" && (v = value())) o.columns = std::atoi(v);
        else if (a == "--cell-width" && (v = value())) o.cellWidth = std::atoi(v);
        else return false;
    }
    return !o.in.empty() && !o.out.empty() && o.columns > 0 && o.columns <= 64 && o.cellWidth >= 64 &&
           o.cellWidth <= 4096;
}

// The pictures of the folder in name order; the sheet itself is left out when it lies there.
std::vector<fs::path> pictures(const Options& o) {
    std::vector<fs::path> out;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(o.in, ec)) {
        if (!e.is_regular_file() || e.path().extension() != ".png") continue;
        if (fs::weakly_canonical(e.path(), ec) == fs::weakly_canonical(o.out, ec)) continue;
        out.push_back(e.path());
    }
    std::sort(out.begin(), out.end());
    return out;
}

// A picture scaled to fit w x h, keeping its shape, centred on a dark cell at (x, y).
void drawFitted(SDL_Surface* sheet, SDL_Surface* picture, int x, int y, int w, int h) {
    const double scale = std::min(static_cast<double>(w) / picture->w, static_cast<double>(h) / picture->h);
    const int dw = std::max(1, static_cast<int>(picture->w * scale));
    const int dh = std::max(1, static_cast<int>(picture->h * scale));
    SDL_Rect dst{x + (w - dw) / 2, y + (h - dh) / 2, dw, dh};
    SDL_BlitScaled(picture, nullptr, sheet, &dst);
}

void drawLabel(SDL_Surface* sheet, TTF_Font* font, const std::string& text, int x, int y, int w) {
    if (!font) return;
    Surface label(TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{230, 230, 230, 255}));
    if (!label) return;
    // A long name keeps its end, where the screen size is.
    SDL_Rect src{std::max(0, label->w - w), 0, std::min(label->w, w), label->h};
    SDL_Rect dst{x + std::max(0, (w - label->w) / 2), y, src.w, src.h};
    SDL_BlitSurface(label.get(), &src, sheet, &dst);
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    if (!parse(argc, argv, o)) {
        std::fprintf(stderr, "usage: screensheet --in DIR --out FILE [--font TTF] [--columns N] [--cell-width PX]\n");
        return 2;
    }
    const auto files = pictures(o);
    if (files.empty()) {
        std::fprintf(stderr, "screensheet: no PNG in %s\n", o.in.string().c_str());
        return 1;
    }
    if (SDL_Init(0) != 0 || (IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0 || TTF_Init() != 0) {
        std::fprintf(stderr, "screensheet: %s\n", SDL_GetError());
        return 1;
    }
    int status = 0;
    {
        Font font(TTF_OpenFont(o.font.string().c_str(), 15));
        if (!font) std::fprintf(stderr, "screensheet: no font %s, names left out\n", o.font.string().c_str());

        // Cells of the common 3:2 screen shape, with a line for the name.
        const int gap = 12, labelH = 24;
        const int pictureW = o.cellWidth, pictureH = o.cellWidth * 2 / 3;
        const int cellW = pictureW + gap, cellH = pictureH + labelH + gap;
        const int columns = std::min<int>(o.columns, static_cast<int>(files.size()));
        const int rows = static_cast<int>((files.size() + columns - 1) / columns);
        Surface sheet(
            SDL_CreateRGBSurfaceWithFormat(0, columns * cellW + gap, rows * cellH + gap, 32, SDL_PIXELFORMAT_RGBA32));
        if (!sheet) {
            std::fprintf(stderr, "screensheet: %s\n", SDL_GetError());
            status = 1;
        } else {
            SDL_FillRect(sheet.get(), nullptr, SDL_MapRGBA(sheet->format, 24, 26, 30, 255));
            for (std::size_t i = 0; i < files.size(); ++i) {
                const int x = gap + static_cast<int>(i % columns) * cellW;
                const int y = gap + static_cast<int>(i / columns) * cellH;
                SDL_Rect cell{x, y, pictureW, pictureH};
                SDL_FillRect(sheet.get(), &cell, SDL_MapRGBA(sheet->format, 8, 9, 11, 255));
                Surface picture(IMG_Load(files[i].string().c_str()));
                if (picture) {
                    SDL_SetSurfaceBlendMode(picture.get(), SDL_BLENDMODE_NONE);
                    drawFitted(sheet.get(), picture.get(), x, y, pictureW, pictureH);
                } else {
                    std::fprintf(stderr, "screensheet: %s: %s\n", files[i].string().c_str(), IMG_GetError());
                }
                drawLabel(sheet.get(), font.get(), files[i].filename().string(), x, y + pictureH + 3, pictureW);
            }
            if (IMG_SavePNG(sheet.get(), o.out.string().c_str()) != 0) {
                std::fprintf(stderr, "screensheet: %s\n", IMG_GetError());
                status = 1;
            } else {
                std::printf("%s: %zu pictures\n", o.out.string().c_str(), files.size());
            }
        }
    }
    TTF_Quit();
    IMG_Quit();
    SDL_Quit();
    return status;
}
