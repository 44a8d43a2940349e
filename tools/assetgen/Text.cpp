/*
 * Draws UTF-8 text onto a canvas. drawText turns the style's size into pixels, gets the font from
 * the Fonts cache, lets SDL_ttf render white letters and uses only their alpha to blend in the
 * wanted colour. Opening and closing fonts share one mutex, but the cache lookup runs before the
 * lock, so one Fonts object belongs to one thread. SDL_ttf has to be initialised first.
 */
#include "SdlPtr.h"
#include "Text.h"

#include <stdexcept>

#include <SDL_ttf.h>

namespace assetgen {

std::string Fonts::path(Face face) const {
    switch (face) {
        case Face::Black: return dir_ + "/Lato-Black.ttf";
        case Face::Bold: return dir_ + "/Lato-Bold.ttf";
        case Face::Regular: return dir_ + "/Lato-Regular.ttf";
        case Face::Light: return dir_ + "/Lato-Light.ttf";
    }
    return {};
}

void FontCloser::operator()(TTF_Font* f) const {
    // Fonts::get holds this non-recursive mutex while it inserts, so no font may be closed inside
    // that block.
    std::lock_guard lock(fontLibraryMutex());
    TTF_CloseFont(f);
}

std::mutex& fontLibraryMutex() {
    static std::mutex m;
    return m;
}

TTF_Font* Fonts::get(Face face, int px) {
    auto key = std::make_pair(face, px);
    auto it = cache_.find(key);
    if (it != cache_.end()) return it->second.get();
    std::lock_guard lock(fontLibraryMutex());
    TTF_Font* f = TTF_OpenFont(path(face).c_str(), px);
    if (!f) throw std::runtime_error("cannot open font " + path(face) + ": " + TTF_GetError());
    TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
    cache_.emplace(key, FontPtr(f));
    return f;
}

namespace {

SurfacePtr render(TTF_Font* font, const std::string& text) {
    SurfacePtr s(TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255}));
    if (!s) return nullptr;
    // Puts the bytes as R, G, B, A in memory on little-endian machines; the readers below take
    // alpha from offset 3.
    SurfacePtr conv(SDL_ConvertSurfaceFormat(s.get(), SDL_PIXELFORMAT_ABGR8888, 0));
    return conv;
}

// Rows holding ink, to centre the visible letters rather than the font's line box.
std::pair<int, int> inkRows(const SDL_Surface* s) {
    // A surface without ink keeps these start values, so a bottom less than top tells the caller
    // that nothing was found.
    int top = s->h, bottom = -1;
    for (int y = 0; y < s->h; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch;
        for (int x = 0; x < s->w; ++x)
            if (row[x * 4 + 3] > 24) {
                top = std::min(top, y), bottom = std::max(bottom, y);
                break;
            }
    }
    return {top, bottom};
}
}  // namespace

float drawText(Canvas& c, Fonts& fonts, const std::string& utf8, float x, float cy, const TextStyle& st) {
    if (utf8.empty()) return 0;
    int px = std::max(4, static_cast<int>(std::lround(st.size * c.k())));
    TTF_Font* font = fonts.get(st.face, px);
    if (st.maxWidth > 0) {
        int w = 0, h = 0;
        const int limit = static_cast<int>(st.maxWidth * c.k());
        // Shrinks one pixel at a time and stops at 6 even if the text is still too wide. Each size
        // tried stays in the cache.
        while (px > 6 && TTF_SizeUTF8(font, utf8.c_str(), &w, &h) == 0 && w > limit) {
            --px;
            font = fonts.get(st.face, px);
        }
    }
    SurfacePtr s = render(font, utf8);
    if (!s) return 0;
    // Ink of capitals and digits gives a steady centre line for every label of one size.
    SurfacePtr ref = render(font, "HÖ0");
    auto [top, bottom] = inkRows(ref ? ref.get() : s.get());
    if (bottom < top) top = 0, bottom = s->h - 1;
    // Rows 10 to 29 give 20. The value fits s as well, since both surfaces come from one font and
    // share its line box.
    const float inkMid = (top + bottom + 1) / 2.0f;
    int ox = 0;
    const int xPx = static_cast<int>(std::lround(x * c.k()));
    if (st.align == Align::Left) ox = xPx;
    else if (st.align == Align::Center) ox = xPx - s->w / 2;
    else ox = xPx - s->w;
    const int oy = static_cast<int>(std::lround(cy * c.k() - inkMid));

    auto put = [&](int dx, int dy, Color col) {
        for (int y = 0; y < s->h; ++y) {
            const int ty = oy + y + dy;
            if (ty < 0 || ty >= c.height()) continue;
            const auto* row = static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch;
            for (int xx = 0; xx < s->w; ++xx) {
                const int tx = ox + xx + dx;
                if (tx < 0 || tx >= c.width()) continue;
                const std::uint8_t a = row[xx * 4 + 3];
                if (a) c.blend(tx, ty, col, a / 255.0f);
            }
        }
    };
    // Painted first so the letters cover it; at least 1 pixel down, or it would vanish behind them
    // at small scales.
    if (st.shadow.a > 0) put(0, std::max(1, static_cast<int>(std::lround(2 * c.k()))), st.shadow);
    put(0, 0, st.color);
    // In canvas units, not pixels.
    return s->w / c.k();
}

}  // namespace assetgen
