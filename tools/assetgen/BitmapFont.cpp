/*
 * Rasterises a fixed set of characters from one face with SDL_ttf, packs their cropped images into
 * one page and writes it as a PNG beside an XML file of metrics and kerning. The glyph list built
 * first drives all later steps: each glyph with ink goes to the packer under its code point, and
 * that name later finds where it landed. The page holds the shapes in its alpha alone.
 */
#include "SdlPtr.h"
#include "BitmapFont.h"

#include <memory>
#include <stdexcept>

#include <SDL_ttf.h>
#include <pugixml.hpp>

#include "Output.h"

namespace assetgen {

// 95 ASCII characters, 96 from U+00A0 to U+00FF and 23 others make 214. None occurs twice, which
// matters because the code point is the key in packing.
std::vector<char32_t> glyphSet() {
    std::vector<char32_t> cps;
    for (char32_t c = 32; c < 127; ++c) cps.push_back(c);
    for (char32_t c = 0xA0; c <= 0xFF; ++c) cps.push_back(c);
    for (char32_t c : {U'Ğ', U'ğ', U'İ', U'ı', U'Ş', U'ş', U'Œ', U'œ', U'–', U'—', U'‘', U'’',
                       U'“', U'”', U'•', U'…', U'€', U'₺', U'−', U'→', U'≤', U'≥', U'✓'})
        cps.push_back(c);
    return cps;
}

namespace {

// surface stays null for a character without ink, such as the space, which still needs its
// advance.
struct Glyph {
    char32_t cp;
    SurfacePtr surface;  // cropped to its ink, RGBA32
    int xoff = 0, yoff = 0, advance = 0;
};
}  // namespace

// px alone decides the size; spec.size is not read here. Two sizes of one spec need different
// directories, since the file names come from spec.name.
void writeBitmapFont(const std::string& dir, Fonts& fonts, const BitmapFontSpec& spec, int px) {
    TTF_Font* font = fonts.get(spec.face, px);
    std::vector<Glyph> glyphs;
    for (char32_t cp : glyphSet()) {
        // A character the face lacks is left out of both the page and the XML, with no substitute.
        if (!TTF_GlyphIsProvided32(font, cp)) continue;
        int minx = 0, maxx = 0, miny = 0, maxy = 0, adv = 0;
        if (TTF_GlyphMetrics32(font, cp, &minx, &maxx, &miny, &maxy, &adv) != 0) continue;
        Glyph g{cp, nullptr, 0, 0, adv};
        SurfacePtr raw(TTF_RenderGlyph32_Blended(font, cp, SDL_Color{255, 255, 255, 255}));
        if (raw) {
            SurfacePtr s(SDL_ConvertSurfaceFormat(raw.get(), SDL_PIXELFORMAT_RGBA32, 0));
            // The box starts inside out, x0 past the right edge and x1 at -1. Pixels with alpha
            // above 0 pull it into shape; if there are none, x1 stays below x0 and the glyph keeps
            // no surface.
            int x0 = s->w, y0 = s->h, x1 = -1, y1 = -1;
            for (int y = 0; y < s->h; ++y)
                for (int x = 0; x < s->w; ++x)
                    if (static_cast<const std::uint8_t*>(s->pixels)[y * s->pitch + x * 4 + 3]) {
                        x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
                    }
            if (x1 >= x0) {
                SurfacePtr crop(
                    SDL_CreateRGBSurfaceWithFormat(0, x1 - x0 + 1, y1 - y0 + 1, 32, SDL_PIXELFORMAT_RGBA32));
                SDL_Rect r{x0, y0, x1 - x0 + 1, y1 - y0 + 1};
                // Copies the pixels as they are; blending onto the empty crop would scale their
                // colour by their alpha.
                SDL_SetSurfaceBlendMode(s.get(), SDL_BLENDMODE_NONE);
                SDL_BlitSurface(s.get(), &r, crop.get(), nullptr);
                g.surface = std::move(crop);
                // The offsets give back what the crop cut off at the left and top. In the case
                // below, an ascent of 40 and a maxy of 44 give -4, four rows above the line's top.
                g.xoff = x0, g.yoff = y0;
                // A glyph reaching above the font's ascent (the dot of "İ", the marks of "Ö" and
                // "Ğ") is rendered into a surface grown at the top, so its row there is not its
                // row in the line: place it from its outline instead.
                if (maxy > TTF_FontAscent(font)) g.yoff = TTF_FontAscent(font) - maxy;
            }
        }
        glyphs.push_back(std::move(g));
    }

    std::vector<Placed> items;
    for (const auto& g : glyphs)
        if (g.surface)
            items.push_back({std::to_string(static_cast<std::uint32_t>(g.cp)), 0, 0, g.surface->w, g.surface->h});
    int pw = 0, ph = 0;
    // pw and ph come back from pack and size the page buffer, so the page can only be made after
    // this call.
    const auto placed = pack(items, px >= 48 ? 1024 : 512, 2, pw, ph);
    std::vector<std::uint8_t> page(static_cast<std::size_t>(pw) * ph * 4, 0);
    // Glyphs are white: colour stays white in transparent texels too, so filtering never darkens edges.
    for (std::size_t i = 0; i < page.size(); i += 4) page[i] = page[i + 1] = page[i + 2] = 255;

    pugi::xml_document doc;
    auto fontNode = doc.append_child("font");
    auto info = fontNode.append_child("info");
    info.append_attribute("face") = spec.faceName.c_str();
    info.append_attribute("size") = px;
    info.append_attribute("bold") = spec.face == Face::Black || spec.face == Face::Bold ? 1 : 0;
    info.append_attribute("italic") = 0;
    info.append_attribute("charset") = "";
    info.append_attribute("unicode") = 1;
    info.append_attribute("stretchH") = 100;
    info.append_attribute("smooth") = 1;
    info.append_attribute("aa") = 1;
    info.append_attribute("padding") = "0,0,0,0";
    info.append_attribute("spacing") = "2,2";
    auto common = fontNode.append_child("common");
    common.append_attribute("lineHeight") = TTF_FontLineSkip(font);
    // The baseline lies one ascent below the line's top, the same top the glyphs' yoffset counts
    // from.
    common.append_attribute("base") = TTF_FontAscent(font);
    common.append_attribute("scaleW") = pw;
    common.append_attribute("scaleH") = ph;
    common.append_attribute("pages") = 1;
    common.append_attribute("packed") = 0;
    auto pages = fontNode.append_child("pages");
    auto pageNode = pages.append_child("page");
    pageNode.append_attribute("id") = 0;
    pageNode.append_attribute("file") = (spec.name + ".png").c_str();

    auto chars = fontNode.append_child("chars");
    chars.append_attribute("count") = static_cast<unsigned>(glyphs.size());
    for (const auto& g : glyphs) {
        int x = 0, y = 0, w = 0, h = 0;
        // A glyph without ink keeps a zero rectangle but still gets its char entry, so its advance
        // is not lost.
        if (g.surface) {
            const std::string key = std::to_string(static_cast<std::uint32_t>(g.cp));
            // Relies on pack returning each item under its own name and with its size unchanged,
            // since w and h bound the reads from the surface.
            const auto it = std::find_if(placed.begin(), placed.end(), [&](const Placed& p) { return p.name == key; });
            x = it->x, y = it->y, w = it->w, h = it->h;
            for (int yy = 0; yy < h; ++yy)
                for (int xx = 0; xx < w; ++xx) {
                    const auto* s =
                        static_cast<const std::uint8_t*>(g.surface->pixels) + yy * g.surface->pitch + xx * 4;
                    // Only alpha is copied; the white laid down earlier stays. With pw 512, column
                    // 10 of row 3 is byte (3 * 512 + 10) * 4 + 3 = 6187.
                    page[(static_cast<std::size_t>(y + yy) * pw + x + xx) * 4 + 3] = s[3];
                }
        }
        auto ch = chars.append_child("char");
        ch.append_attribute("id") = static_cast<unsigned>(g.cp);
        ch.append_attribute("x") = x;
        ch.append_attribute("y") = y;
        ch.append_attribute("width") = w;
        ch.append_attribute("height") = h;
        ch.append_attribute("xoffset") = g.xoff;
        ch.append_attribute("yoffset") = g.yoff;
        ch.append_attribute("xadvance") = g.advance;
        ch.append_attribute("page") = 0;
        ch.append_attribute("chnl") = 15;
    }

    auto kernings = fontNode.append_child("kernings");
    unsigned count = 0;
    for (const auto& a : glyphs)
        for (const auto& b : glyphs) {
            // Order matters in kerning, so both orders of a pair are tried, at most 199 * 199 =
            // 39601 of them. The limit drops the dashes, curly quotes and signs at the end of the
            // glyph set.
            if (a.cp > 0x24F || b.cp > 0x24F) continue;
            const int k = TTF_GetFontKerningSizeGlyphs32(font, a.cp, b.cp);
            if (k == 0) continue;
            auto kn = kernings.append_child("kerning");
            kn.append_attribute("first") = static_cast<unsigned>(a.cp);
            kn.append_attribute("second") = static_cast<unsigned>(b.cp);
            kn.append_attribute("amount") = k;
            ++count;
        }
    // The total is known only now, and pairs with zero kerning are not in it.
    kernings.prepend_attribute("count") = count;

    // The PNG's name must match the file attribute of the page node. If the XML cannot be saved,
    // the exception comes after the PNG is already written.
    writePng(dir + "/" + spec.name + ".png", pw, ph, page);
    if (!doc.save_file((dir + "/" + spec.name + ".fnt").c_str(), "  "))
        throw std::runtime_error("cannot write " + spec.name + ".fnt");
}

}  // namespace assetgen
