#pragma once
// A bitmap font from AngelCode BMFont XML and its page textures. Fonts are registered by name;
// a text field whose font name is registered uses it, any other name is TrueType text.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/display/Texture.h"

namespace platform::display {

struct Glyph {
    std::uint32_t id = 0;
    Rect region;  // pixels on its page
    float xOffset = 0, yOffset = 0, xAdvance = 0;
    int page = 0;
    TexturePtr texture;  // the glyph's region as a texture
};

class BitmapFont;
using BitmapFontPtr = std::shared_ptr<BitmapFont>;

class BitmapFont {
public:
    // Parses the XML; pages are given in page-id order. Returns nullptr (and logs, naming
    // `sourceName`) on malformed XML.
    static BitmapFontPtr fromXml(std::string_view xml, std::vector<TexturePtr> pages,
                                 std::string_view sourceName = "font");
    // The `file` attribute of each page, in page-id order, so a loader can find the pictures.
    static std::vector<std::string> pageFiles(std::string_view xml);

    const std::string& face() const { return face_; }
    float size() const { return size_; }  // native size, in font units
    float lineHeight() const { return lineHeight_; }
    float base() const { return base_; }
    const Glyph* glyph(std::uint32_t codePoint) const;
    float kerning(std::uint32_t first, std::uint32_t second) const;

    // Registration; registering a name again replaces the font.
    static void registerFont(std::string name, BitmapFontPtr font);
    static void unregisterFont(std::string_view name);
    static BitmapFontPtr find(std::string_view name);

private:
    std::string face_;
    float size_ = 0, lineHeight_ = 0, base_ = 0;
    std::unordered_map<std::uint32_t, Glyph> glyphs_;
    std::unordered_map<std::uint64_t, float> kernings_;
};

}  // namespace platform::display
