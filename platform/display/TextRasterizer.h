#pragma once
// Vector (TrueType) text turned into pixels; the SDL back end serves it through SDL_ttf.
// The display tree uses it for text fields whose font is not a registered bitmap font.
#include <memory>
#include <string>

#include "platform/display/Texture.h"

namespace platform::display {

struct TextStyle {
    std::string family;  // "SourceSansPro", "Helvetica", "Verdana", ...
    float pixelSize = 12;
    bool bold = false;
    bool italic = false;
};

class TextRasterizer {
public:
    virtual ~TextRasterizer() = default;
    // Width in pixels of one line of UTF-8 text.
    virtual float measure(const TextStyle& style, const std::string& utf8) = 0;
    // Line height in pixels.
    virtual float lineHeight(const TextStyle& style) = 0;
    // One line of white text on a clear background; tinted when drawn.
    virtual Bitmap render(const TextStyle& style, const std::string& utf8) = 0;
};

}  // namespace platform::display
