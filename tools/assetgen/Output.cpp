/*
 * Saves canvases as PNG or JPEG and packs groups of them into one atlas page with an XML index.
 * For an atlas, the sizes go through pack, which decides positions and page size, then the pixels
 * are copied into the page and one XML node is added per picture. Every image is handed to SDL
 * through wrap, which lends it the pixel buffer. Failures are thrown as runtime_error; the atlas
 * page is saved before its XML, so a failed XML save leaves the PNG behind.
 */
#include "SdlPtr.h"
#include "Output.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include <SDL.h>
#include <SDL_image.h>
#include <pugixml.hpp>

namespace assetgen {

namespace {

// SDL does not copy the pixels here: the vector has to outlive the surface and must not be resized
// meanwhile. RGBA32 means the byte order R, G, B, A on any machine.
SurfacePtr wrap(int w, int h, std::vector<std::uint8_t>& rgba) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(rgba.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_RGBA32);
    if (!s) throw std::runtime_error(std::string("surface: ") + SDL_GetError());
    return SurfacePtr(s);
}
}  // namespace

void writePng(const std::string& path, int w, int h, const std::vector<std::uint8_t>& rgba) {
    // wrap needs a buffer it may write to, hence the copy. It is declared before the surface so
    // that it is destroyed after it.
    auto copy = rgba;
    auto s = wrap(w, h, copy);
    if (IMG_SavePNG(s.get(), path.c_str()) != 0)
        throw std::runtime_error("cannot write " + path + ": " + IMG_GetError());
}

void writePng(const std::string& path, const Canvas& c) { writePng(path, c.width(), c.height(), c.rgba8()); }

void writeJpeg(const std::string& path, const Canvas& c, int quality) {
    auto px = c.rgba8();
    // JPEG has no alpha: flatten on black.
    for (std::size_t i = 0; i < px.size(); i += 4) {
        const unsigned a = px[i + 3];
        // Scaling by alpha is the same as blending over black: 200 at alpha 128 becomes 200 * 128
        // / 255 = 100.
        for (int k = 0; k < 3; ++k) px[i + k] = static_cast<std::uint8_t>(px[i + k] * a / 255);
        px[i + 3] = 255;
    }
    auto s = wrap(c.width(), c.height(), px);
    if (IMG_SaveJPG(s.get(), path.c_str(), quality) != 0)
        throw std::runtime_error("cannot write " + path + ": " + IMG_GetError());
}

// Fills shelves from left to right. Sorting by height first means the first item of a shelf is its
// tallest, so little space is lost below the others. The result comes back in sorted order, not in
// the caller's.
std::vector<Placed> pack(std::vector<Placed> items, int maxWidth, int padding, int& pageW, int& pageH) {
    std::sort(items.begin(), items.end(), [](const Placed& a, const Placed& b) {
        if (a.h != b.h) return a.h > b.h;
        if (a.w != b.w) return a.w > b.w;
        // The name settles ties, so equal sizes are placed the same way on every run.
        return a.name < b.name;
    });
    int x = padding, y = padding, shelfH = 0;
    pageW = 0;
    for (auto& it : items) {
        if (it.w + 2 * padding > maxWidth) throw std::runtime_error(it.name + " is wider than its atlas");
        // With maxWidth 100 and padding 2, widths 60 and 40 do not share a shelf: the second would
        // start at 64, and 64 + 40 + 2 = 106.
        if (x + it.w + padding > maxWidth) {
            x = padding;
            y += shelfH + padding;
            shelfH = 0;
        }
        it.x = x, it.y = y;
        x += it.w + padding;
        shelfH = std::max(shelfH, it.h);
        // x already includes the padding to the right of the item.
        pageW = std::max(pageW, x);
    }
    pageH = y + shelfH + padding;
    return items;
}

void writeAtlas(const std::string& dir, const std::string& atlas, const std::vector<std::string>& names,
                const std::vector<Canvas>& canvases, int maxWidth) {
    // Two pixels between neighbours give each of them one pixel for its own border.
    constexpr int pad = 2;
    std::vector<Placed> items;
    // names and canvases run in parallel: entry i of one belongs to entry i of the other.
    for (std::size_t i = 0; i < names.size(); ++i)
        items.push_back({names[i], 0, 0, canvases[i].width(), canvases[i].height()});
    int pw = 0, ph = 0;
    auto placed = pack(items, maxWidth, pad, pw, ph);

    std::vector<std::uint8_t> page(static_cast<std::size_t>(pw) * ph * 4, 0);
    pugi::xml_document doc;
    auto root = doc.append_child("TextureAtlas");
    root.append_attribute("imagePath") = (atlas + ".png").c_str();
    std::vector<Placed> byName = placed;
    std::sort(byName.begin(), byName.end(), [](const Placed& a, const Placed& b) { return a.name < b.name; });
    for (const auto& p : byName) {
        // pack has changed the order, so the canvas is found again by name. Names have to be
        // unique, because a repeated one would lead to the first canvas.
        const auto idx = static_cast<std::size_t>(std::find(names.begin(), names.end(), p.name) - names.begin());
        const auto src = canvases[idx].rgba8();
        // Copy with the edge pixels repeated into the padding, so filtering at the borders
        // never picks up a neighbour.
        for (int y = -1; y <= p.h; ++y)
            for (int x = -1; x <= p.w; ++x) {
                const int sx = std::clamp(x, 0, p.w - 1), sy = std::clamp(y, 0, p.h - 1);
                const bool edge = x < 0 || y < 0 || x >= p.w || y >= p.h;
                const std::uint8_t* s = &src[(static_cast<std::size_t>(sy) * p.w + sx) * 4];
                std::uint8_t* d = &page[(static_cast<std::size_t>(p.y + y) * pw + p.x + x) * 4];
                d[0] = s[0], d[1] = s[1], d[2] = s[2];
                // The border keeps the edge colour but is fully transparent, so filtering does not
                // pull the edge towards black.
                d[3] = edge ? 0 : s[3];
            }
        auto node = root.append_child("SubTexture");
        node.append_attribute("name") = p.name.c_str();
        node.append_attribute("x") = p.x;
        node.append_attribute("y") = p.y;
        node.append_attribute("width") = p.w;
        node.append_attribute("height") = p.h;
    }
    writePng(dir + "/" + atlas + ".png", pw, ph, page);
    if (!doc.save_file((dir + "/" + atlas + ".xml").c_str(), "  ")) throw std::runtime_error("cannot write atlas xml");
}

}  // namespace assetgen
