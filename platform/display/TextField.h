#pragma once
// A box of text. A font name registered as a bitmap font uses that font; any other name is
// TrueType text through the installed TextRasterizer. Sizes are in stage units.
#include <memory>
#include <string>
#include <vector>

#include "platform/display/Node.h"
#include "platform/display/TextRasterizer.h"
#include "platform/display/Texture.h"

namespace platform::display {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

class TextField : public Node {
public:
    TextField(float width, float height, std::string text = {}, std::string fontName = "Verdana", float fontSize = 12,
              Color color = Color::rgb(0x000000), bool bold = false);
    ~TextField() override;

    const std::string& text() const { return text_; }
    void setText(std::string text);
    const std::string& fontName() const { return font_; }
    void setFontName(std::string name);
    float fontSize() const { return size_; }
    void setFontSize(float size);
    Color color() const { return color_; }
    void setColor(Color c) { color_ = c; }
    bool bold() const { return bold_; }
    void setBold(bool b);
    HAlign hAlign() const { return hAlign_; }
    void setHAlign(HAlign a);
    VAlign vAlign() const { return vAlign_; }
    void setVAlign(VAlign a);
    // Shrinks the font until the text fits the box.
    bool autoScale() const { return autoScale_; }
    void setAutoScale(bool on);
    // The smallest size auto-scaling goes to (0: none). A text that does not fit even at this
    // size keeps it, shows the lines the box holds and ends in "..".
    float minFontSize() const { return minSize_; }
    void setMinFontSize(float size);
    bool wordWrap() const { return wordWrap_; }
    void setWordWrap(bool on);
    // Reads <b>, </b>, <br> and the entities &amp; &lt; &gt; &quot; &apos;.
    bool isHtml() const { return html_; }
    void setHtml(bool on);

    float boxWidth() const { return w_; }
    float boxHeight() const { return h_; }
    void setBoxSize(float w, float h);
    // Setting width or height resizes the box, as text fields do.
    void setWidth(float w) override { setBoxSize(w, h_); }
    void setHeight(float h) override { setBoxSize(w_, h); }

    // The laid-out text's extent in local space.
    Rect textBounds() const;
    // The font size used after auto-scaling.
    float usedFontSize() const;
    // The laid-out lines (for tests and tools).
    std::vector<std::string> lines() const;

    // The TrueType back end, shared by all text fields.
    static void setTextRasterizer(std::shared_ptr<TextRasterizer> rasterizer);
    static TextRasterizer* textRasterizer();

    Rect localBounds() const override { return {0, 0, w_, h_}; }
    void draw(Painter& painter) const override;
    std::string_view kind() const override { return "TextField"; }

private:
    struct Layout;
    const Layout& layout() const;
    void invalidate();

    float w_, h_;
    std::string text_, font_;
    float size_;
    Color color_;
    bool bold_;
    HAlign hAlign_ = HAlign::Center;
    VAlign vAlign_ = VAlign::Center;
    bool autoScale_ = false, wordWrap_ = true, html_ = false;
    float minSize_ = 0;
    mutable std::unique_ptr<Layout> layout_;
};

}  // namespace platform::display
