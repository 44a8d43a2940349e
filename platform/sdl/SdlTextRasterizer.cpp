/*
 * Measures text and draws it into RGBA bitmaps through SDL_ttf. Measuring, line height and drawing
 * share one path: the style becomes a file name, then an open font cached by file and rounded
 * pixel size until the rasterizer is destroyed. Without a font, widths are 0 and bitmaps empty,
 * while line height falls back to the style's pixel size.
 */
#include "platform/sdl/SdlTextRasterizer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <memory>

#include "platform/core/Log.h"

namespace platform::sdl {
namespace {

std::string lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

bool has(const std::string& s, const char* part) { return s.find(part) != std::string::npos; }

}  // namespace

SdlTextRasterizer::SdlTextRasterizer(std::string fontDir) : dir_(std::move(fontDir)) {
    ready_ = TTF_Init() == 0;  // counted by SDL_ttf, so several rasterizers can live side by side
    if (!ready_) core::logError(std::string("text: cannot start SDL_ttf: ") + TTF_GetError());
}

SdlTextRasterizer::~SdlTextRasterizer() {
    // Fonts close before TTF_Quit, which may shut down the library they belong to. Failed opens
    // are cached as null, hence the check.
    for (auto& [key, f] : fonts_)
        if (f) TTF_CloseFont(f);
    if (ready_) TTF_Quit();
}

std::string SdlTextRasterizer::fileFor(const display::TextStyle& style) {
    // A cut may come in the family name ("SourceSansPro-Bold", "SourceSansPro Light").
    const std::string f = lower(style.family);
    std::string cut = "Regular";
    // "semibold" also contains "bold", so it has to be tested first.
    if (has(f, "semibold")) cut = "Semibold";
    else if (has(f, "black") || has(f, "heavy")) cut = "Black";
    else if (has(f, "bold")) cut = "Bold";
    else if (has(f, "light")) cut = "Light";
    else if (has(f, "thin")) cut = "Thin";
    // The bold flag overrides lighter cuts but leaves Black alone: "SourceSansPro Light" with bold
    // and italic set gives Lato-BoldItalic.ttf.
    if (style.bold && cut != "Black") cut = "Bold";
    const bool italic = style.italic || has(f, "italic");
    if (italic) cut = cut == "Regular" ? "Italic" : cut + "Italic";
    return "Lato-" + cut + ".ttf";
}

TTF_Font* SdlTextRasterizer::font(const display::TextStyle& style) {
    if (!ready_) return nullptr;
    // Rounding lets 17.6 and 18.2 share the 18 pixel font; the floor of 1 covers zero and negative
    // sizes.
    const int px = std::max(1, static_cast<int>(std::lround(style.pixelSize)));
    const std::string file = fileFor(style);
    const auto key = std::make_pair(file, px);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    TTF_Font* f = TTF_OpenFont((dir_ + "/" + file).c_str(), px);
    if (!f && !failed_[file]) {
        failed_[file] = true;
        core::logError("text: cannot open font " + dir_ + "/" + file + ": " + TTF_GetError());
    }
    // A null is stored too, so a missing file is not reopened at this size. Another size tries
    // again, but the error is logged once per file.
    fonts_[key] = f;
    return f;
}

float SdlTextRasterizer::measure(const display::TextStyle& style, const std::string& utf8) {
    TTF_Font* f = font(style);
    if (!f || utf8.empty()) return 0;
    int w = 0, h = 0;
    if (TTF_SizeUTF8(f, utf8.c_str(), &w, &h) != 0) return 0;
    return static_cast<float>(w);
}

float SdlTextRasterizer::lineHeight(const display::TextStyle& style) {
    TTF_Font* f = font(style);
    return f ? static_cast<float>(TTF_FontLineSkip(f)) : std::max(1.f, style.pixelSize);
}

display::Bitmap SdlTextRasterizer::render(const display::TextStyle& style, const std::string& utf8) {
    TTF_Font* f = font(style);
    if (!f || utf8.empty()) return {};
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> drawn(
        TTF_RenderUTF8_Blended(f, utf8.c_str(), SDL_Color{255, 255, 255, 255}), SDL_FreeSurface);
    if (!drawn) return {};
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> rgba(
        SDL_ConvertSurfaceFormat(drawn.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    if (!rgba) return {};
    display::Bitmap out(rgba->w, rgba->h);
    SDL_LockSurface(rgba.get());
    // Rows are copied singly because the surface's pitch may be wider than its width times 4.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(out.pixel(0, y),
                    static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::size_t>(y) * rgba->pitch,
                    static_cast<std::size_t>(rgba->w) * 4);
    SDL_UnlockSurface(rgba.get());
    return out;
}

}  // namespace platform::sdl
