/*
 * Builds a font from BMFont XML and its page textures, and keeps a program-wide table of fonts by
 * name. A loader can call pageFiles() to learn which pictures to load, then pass the textures in
 * that same order to fromXml(), because a glyph's page number is used as an index into them. The
 * finished font answers lookups from two hash tables, one for glyphs and one for kerning pairs.
 */
#include "platform/display/BitmapFont.h"

#include <map>
#include <pugixml.hpp>

#include "platform/core/Log.h"

namespace platform::display {
namespace {

// std::less<> lets find() take a string_view without building a std::string.
std::map<std::string, BitmapFontPtr, std::less<>>& fonts() {
    static std::map<std::string, BitmapFontPtr, std::less<>> f;
    return f;
}

// Order matters, as kerning does: (1, 2) gives 0x100000002 and (2, 1) gives 0x200000001.
std::uint64_t pairKey(std::uint32_t a, std::uint32_t b) { return (std::uint64_t(a) << 32) | b; }

}  // namespace

BitmapFontPtr BitmapFont::fromXml(std::string_view xml, std::vector<TexturePtr> pages, std::string_view sourceName) {
    pugi::xml_document doc;
    const auto res = doc.load_buffer(xml.data(), xml.size());
    auto root = doc.child("font");
    if (!res || !root) {
        core::logError("bitmap font " + std::string(sourceName) + ": not a BMFont XML file (" +
                       (res ? std::string("no <font> element") : std::string(res.description())) + ")");
        return nullptr;
    }
    auto font = std::make_shared<BitmapFont>();
    auto info = root.child("info");
    font->face_ = info.attribute("face").as_string();
    // The sign is dropped, so a size of -32 is stored as 32.
    font->size_ = std::abs(info.attribute("size").as_float());
    auto common = root.child("common");
    font->lineHeight_ = common.attribute("lineHeight").as_float();
    font->base_ = common.attribute("base").as_float();
    // Size and line height stand in for each other, and both become 1 if neither is given, so
    // neither is left at zero. A missing size with line height 40 becomes 40.
    if (font->size_ <= 0) font->size_ = font->lineHeight_ > 0 ? font->lineHeight_ : 1;
    if (font->lineHeight_ <= 0) font->lineHeight_ = font->size_;

    for (auto c : root.child("chars").children("char")) {
        Glyph g;
        g.id = c.attribute("id").as_uint();
        g.region = {c.attribute("x").as_float(), c.attribute("y").as_float(), c.attribute("width").as_float(),
                    c.attribute("height").as_float()};
        g.xOffset = c.attribute("xoffset").as_float();
        g.yOffset = c.attribute("yoffset").as_float();
        g.xAdvance = c.attribute("xadvance").as_float();
        g.page = c.attribute("page").as_int();
        // A glyph without a usable page is still stored, without a texture, so its metrics remain
        // available. No warning is logged when the caller passed no pages at all.
        if (g.page < 0 || g.page >= static_cast<int>(pages.size()) || !pages[static_cast<std::size_t>(g.page)]) {
            if (!pages.empty())
                core::logWarn("bitmap font " + std::string(sourceName) + ": glyph " + std::to_string(g.id) +
                              " on a missing page");
        } else if (g.region.width > 0 && g.region.height > 0) {
            const auto& page = pages[static_cast<std::size_t>(g.page)];
            const float s = page->scale();
            // The XML gives pixels, while the sub-texture is cut in units divided by the page's
            // scale: x = 64 on a page of scale 2 becomes 32.
            g.texture = Texture::sub(page, {g.region.x / s, g.region.y / s, g.region.width / s, g.region.height / s});
        }
        font->glyphs_[g.id] = std::move(g);
    }
    for (auto k : root.child("kernings").children("kerning"))
        font->kernings_[pairKey(k.attribute("first").as_uint(), k.attribute("second").as_uint())] =
            k.attribute("amount").as_float();
    return font;
}

std::vector<std::string> BitmapFont::pageFiles(std::string_view xml) {
    pugi::xml_document doc;
    std::vector<std::string> files;
    if (!doc.load_buffer(xml.data(), xml.size())) return files;
    for (auto p : doc.child("font").child("pages").children("page")) {
        const auto id = p.attribute("id").as_uint();
        // Bounds the list at 65 entries whatever the XML says. Gaps stay as empty strings: ids 0
        // and 2 give three entries with the middle one empty.
        if (id > 64) continue;
        if (files.size() <= id) files.resize(id + 1);
        files[id] = p.attribute("file").as_string();
    }
    return files;
}

const Glyph* BitmapFont::glyph(std::uint32_t cp) const {
    auto it = glyphs_.find(cp);
    return it == glyphs_.end() ? nullptr : &it->second;
}

float BitmapFont::kerning(std::uint32_t a, std::uint32_t b) const {
    auto it = kernings_.find(pairKey(a, b));
    return it == kernings_.end() ? 0.f : it->second;
}

void BitmapFont::registerFont(std::string name, BitmapFontPtr font) {
    // A null font is ignored and does not remove a font already registered under the name.
    if (font) fonts()[std::move(name)] = std::move(font);
}

void BitmapFont::unregisterFont(std::string_view name) {
    if (auto it = fonts().find(name); it != fonts().end()) fonts().erase(it);
}

BitmapFontPtr BitmapFont::find(std::string_view name) {
    auto it = fonts().find(name);
    return it == fonts().end() ? nullptr : it->second;
}

}  // namespace platform::display
