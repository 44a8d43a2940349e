/*
 * Turns a string and a box into placed lines of text and paints them. Text is parsed into
 * characters that carry their own weight, broken into index ranges, measured, then stored as a
 * cached layout that the queries and drawing share. Setters that affect placement drop that cache
 * when the value really changes, and the next query or draw rebuilds it. Bitmap fonts give ready
 * glyph rectangles, while TrueType runs become textures at draw time. The rasterizer and the last
 * drawn pixel scale are shared by all fields, so drawing at a new scale makes a field lay itself
 * out again.
 */
#include "platform/display/TextField.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Utf8.h"
#include "platform/display/BitmapFont.h"
#include "platform/display/Painter.h"

namespace platform::display {
namespace {

std::shared_ptr<TextRasterizer>& rasterizerSlot() {
    static std::shared_ptr<TextRasterizer> r;
    return r;
}

// Pixels per unit of the last screen drawn on: TrueType text is measured at the size it is drawn,
// since hinted widths do not scale linearly (a run measured at 12 px is not half its width at 24).
float& drawScaleSlot() {
    // Fields measured before anything is drawn use 2; draw() stores the painter's scale here once
    // it differs from the one a layout was measured at.
    static float scale = 2;
    return scale;
}

// Weight is kept per character so that later steps can split any index range into runs of equal
// weight without going back to the tags.
struct Char {
    std::uint32_t cp;
    bool bold;
};

void appendUtf8(std::string& out, std::uint32_t cp) { core::utf8::append(out, cp); }

// Decodes UTF-8; a malformed byte becomes U+FFFD so bad text never stops the layout.
void decode(std::string_view s, bool bold, std::vector<Char>& out) {
    for (std::size_t i = 0; i < s.size();) {
        const core::utf8::Char c = core::utf8::decode(s, i);
        out.push_back({c.cp, bold});
        i += c.size;
    }
}

// The small HTML subset: <b>, </b>, <br>, <br/> and five entities. Other tags are dropped.
std::vector<Char> parse(const std::string& text, bool html, bool bold) {
    std::vector<Char> out;
    if (!html) {
        decode(text, bold, out);
        return out;
    }
    // Entities are matched in the source text and scanning resumes after the name, so a
    // replacement is never read again: "&amp;lt;" yields the four characters "&lt;", not "<".
    static constexpr std::pair<std::string_view, char> entities[] = {
        {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&apos;", '\''}};
    bool b = bold;
    // `plain` is the start of text seen but not yet decoded. It is flushed before each tag or
    // entity, which keeps the output in source order, and once more at the end.
    std::size_t i = 0, plain = 0;
    auto flush = [&](std::size_t end) { decode(std::string_view(text).substr(plain, end - plain), b, out); };
    while (i < text.size()) {
        if (text[i] == '<') {
            const auto close = text.find('>', i);
            // With no closing bracket ahead, the rest of the string, entities included, is kept
            // literally by the final flush.
            if (close == std::string::npos) break;
            flush(i);
            std::string tag = text.substr(i + 1, close - i - 1);
            // Spaces and case are removed before comparing, so "<BR />" matches "br/". A tag with
            // attributes matches nothing and is dropped, while the text around it stays.
            std::erase(tag, ' ');
            std::transform(tag.begin(), tag.end(), tag.begin(), [](unsigned char c) { return char(std::tolower(c)); });
            // The closing tag goes back to the field's own weight, so text after it in a bold
            // field is still bold.
            if (tag == "b") b = true;
            else if (tag == "/b") b = bold;
            else if (tag == "br" || tag == "br/") out.push_back({'\n', b});
            i = plain = close + 1;
        } else if (text[i] == '&') {
            bool matched = false;
            for (const auto& [name, ch] : entities)
                if (text.compare(i, name.size(), name) == 0) {
                    flush(i);
                    out.push_back({static_cast<std::uint32_t>(ch), b});
                    i = plain = i + name.size();
                    matched = true;
                    break;
                }
            if (!matched) ++i;
        } else {
            ++i;
        }
    }
    flush(text.size());
    return out;
}

}  // namespace

// The result of one layout pass, in the field's local units. Lines and segments are filled for
// both kinds of font; `glyphs` is used with a bitmap font, `raster` with TrueType.
struct TextField::Layout {
    struct Segment {
        std::string utf8;
        bool bold = false;
        float x = 0, width = 0;
    };
    struct Line {
        std::vector<Segment> segments;
        float x = 0, y = 0, width = 0;
    };
    struct GlyphQuad {
        TexturePtr texture;
        Rect rect;
    };
    BitmapFontPtr font;
    float measureScale = 1;
    float size = 0;
    float lineHeight = 0;
    std::vector<Line> lines;
    std::vector<GlyphQuad> glyphs;  // bitmap fonts
    Rect bounds;
    // Rasterised TrueType segments, for one pixel scale.
    mutable float rasterScale = 0;
    // Mutable because draw() reaches the layout through a const reference and fills this on
    // demand; it goes away together with the layout.
    mutable std::vector<GlyphQuad> raster;
};

TextField::TextField(float width, float height, std::string text, std::string fontName, float fontSize, Color color,
                     bool bold)
    : w_(width),
      h_(height),
      text_(std::move(text)),
      font_(std::move(fontName)),
      size_(fontSize),
      color_(color),
      bold_(bold) {}

// Defined here, where Layout is a complete type, because the unique_ptr member must be able to
// delete it.
TextField::~TextField() = default;

void TextField::setTextRasterizer(std::shared_ptr<TextRasterizer> r) { rasterizerSlot() = std::move(r); }
TextRasterizer* TextField::textRasterizer() { return rasterizerSlot().get(); }

// Any reference obtained from layout() dangles after this. Colour is applied when drawing and is
// not part of the layout, so setColor() need not come here.
void TextField::invalidate() { layout_.reset(); }
void TextField::setText(std::string t) {
    if (t != text_) {
        text_ = std::move(t);
        invalidate();
    }
}
void TextField::setFontName(std::string n) {
    if (n != font_) {
        font_ = std::move(n);
        invalidate();
    }
}
void TextField::setFontSize(float s) {
    if (s != size_) {
        size_ = s;
        invalidate();
    }
}
void TextField::setBold(bool b) {
    if (b != bold_) {
        bold_ = b;
        invalidate();
    }
}
void TextField::setHAlign(HAlign a) {
    if (a != hAlign_) {
        hAlign_ = a;
        invalidate();
    }
}
void TextField::setVAlign(VAlign a) {
    if (a != vAlign_) {
        vAlign_ = a;
        invalidate();
    }
}
void TextField::setAutoScale(bool on) {
    if (on != autoScale_) {
        autoScale_ = on;
        invalidate();
    }
}
void TextField::setMinFontSize(float s) {
    if (s != minSize_) {
        minSize_ = s;
        invalidate();
    }
}
void TextField::setWordWrap(bool on) {
    if (on != wordWrap_) {
        wordWrap_ = on;
        invalidate();
    }
}
void TextField::setHtml(bool on) {
    if (on != html_) {
        html_ = on;
        invalidate();
    }
}
void TextField::setBoxSize(float w, float h) {
    if (w != w_ || h != h_) {
        w_ = w;
        h_ = h;
        invalidate();
    }
}

Rect TextField::textBounds() const { return layout().bounds; }
float TextField::usedFontSize() const { return layout().size; }

std::vector<std::string> TextField::lines() const {
    std::vector<std::string> out;
    for (const auto& l : layout().lines) {
        std::string s;
        for (const auto& seg : l.segments) s += seg.utf8;
        out.push_back(std::move(s));
    }
    return out;
}

namespace {

// Widths and line heights of parsed characters: the bitmap font's advances and kerning when the
// field has one, else the TrueType rasterizer (or a rough guess when none is installed).
struct Measure {
    // A reference, not a copy: when layout() lets cutToFit() change the characters, later
    // measurements through the same Measure see the shortened text.
    const std::vector<Char>& chars;
    const BitmapFont* font;
    TextRasterizer* ras;
    const std::string& fontName;
    bool bold;
    float px;  // pixels per unit the TrueType text is drawn at

    TextStyle style(bool b, float size) const { return TextStyle{fontName, size * px, b, false}; }

    // Width of chars[a, e) at `size`.
    float width(std::size_t a, std::size_t e, float size) const {
        if (a >= e) return 0;
        if (font) {
            // Advances and kerning are in the font's native size. For a font of size 32 used at
            // 16, k is 0.5 and an advance of 20 counts as 10.
            const float k = size / font->size();
            float w = 0;
            for (std::size_t i = a; i < e; ++i) {
                const Glyph* g = font->glyph(chars[i].cp);
                if (!g) g = font->glyph('?');
                if (g) w += g->xAdvance;
                // Kerning counts only between neighbours inside the range, so the widths of two
                // adjoining ranges need not add up to the width of both together.
                if (i + 1 < e) w += font->kerning(chars[i].cp, chars[i + 1].cp);
            }
            return w * k;
        }
        float w = 0;
        for (std::size_t i = a; i < e;) {
            std::size_t j = i;
            std::string run;
            while (j < e && chars[j].bold == chars[i].bold) appendUtf8(run, chars[j++].cp);
            // The rasterizer works in pixels, hence the division by px. Without one, each
            // character counts as half the size: ten characters at size 12 give 60.
            w += ras ? ras->measure(style(chars[i].bold, size), run) / px : 0.5f * size * float(j - i);
            i = j;
        }
        return w;
    }

    float lineHeight(float size) const {
        if (font) return font->lineHeight() * size / font->size();
        return ras ? ras->lineHeight(style(bold, size)) / px : size * 1.2f;
    }
};

// Half-open indices into the parsed characters; a == e is an empty line.
struct Range {
    std::size_t a, e;
};

// Lines of chars: one per paragraph, or, when wrapping, as many words as fit `maxWidth`, a word
// longer than the box cut by characters, spaces at a break dropped.
std::vector<Range> lineRanges(const Measure& m, bool wordWrap, float maxWidth, float size) {
    const std::vector<Char>& chars = m.chars;
    std::vector<Range> out;
    std::size_t start = 0;
    auto isSpace = [&](std::size_t i) { return chars[i].cp == ' '; };
    // Runs one past the end so the last paragraph closes without a newline. Empty text therefore
    // still gives one empty range, and callers may rely on at least one.
    for (std::size_t i = 0; i <= chars.size(); ++i) {
        if (i < chars.size() && chars[i].cp != '\n') continue;
        // One paragraph [start, i).
        if (!wordWrap) {
            out.push_back({start, i});
            start = i + 1;
            continue;
        }
        std::size_t ls = start;
        for (;;) {
            // Each step takes the spaces before a word along with it. With characters 6 wide and a
            // limit of 30, "aa bb cc" first accepts [0, 5), since all eight would need 48, and the
            // next line starts at 6, after the space.
            std::size_t end = ls;  // end of the last word that fits
            for (std::size_t q = ls; q < i;) {
                std::size_t we = q;
                while (we < i && isSpace(we)) ++we;
                while (we < i && !isSpace(we)) ++we;
                // The first word is accepted even when too wide; otherwise the line would stay
                // empty. The cut by characters below then shortens it.
                if (end > ls && m.width(ls, we, size) > maxWidth) break;
                end = q = we;
                if (m.width(ls, end, size) > maxWidth) break;
            }
            if (end == ls) end = i;
            if (end - ls > 1 && m.width(ls, end, size) > maxWidth) {
                // Starting at one character guarantees that every pass consumes something, so the
                // loop ends even when the box is narrower than a single character.
                std::size_t cut = ls + 1;
                while (cut < end && m.width(ls, cut + 1, size) <= maxWidth) ++cut;
                end = cut;
            }
            std::size_t trimmed = end;
            while (trimmed > ls && isSpace(trimmed - 1)) --trimmed;
            out.push_back({ls, trimmed});
            ls = end;
            while (ls < i && isSpace(ls)) ++ls;
            if (ls >= i) break;
        }
        start = i + 1;
    }
    return out;
}

// The lines of `ranges` the box holds, the last one cut at a character and ended in "..": the
// dots are added to `chars` after the kept part of the text.
std::vector<Range> cutToFit(std::vector<Char>& chars, std::vector<Range> ranges, const Measure& m, float maxWidth,
                            float maxHeight, float size) {
    // At least one row is kept, however low the box. The small slack absorbs rounding: height 30
    // with lines of 14.4 gives 2 rows.
    const std::size_t rows = std::max<std::size_t>(1, std::size_t((maxHeight + 0.01f) / m.lineHeight(size)));
    if (ranges.size() > rows) ranges.resize(rows);
    std::size_t lineEnd = ranges.back().e;
    const std::size_t a = ranges.back().a;
    const bool bold = lineEnd > a ? chars[lineEnd - 1].bold : chars.empty() ? false : chars.back().bold;
    chars.resize(lineEnd);
    chars.push_back({'.', bold});
    chars.push_back({'.', bold});
    // Measures the kept part with its dots in a separate copy, because in `chars` the dots still
    // sit after the uncut line.
    auto width = [&](std::size_t end) {
        std::vector<Char> probe(chars.begin() + std::ptrdiff_t(a), chars.begin() + std::ptrdiff_t(end));
        probe.push_back({'.', bold});
        probe.push_back({'.', bold});
        const Measure pm{probe, m.font, m.ras, m.fontName, m.bold, m.px};
        return pm.width(0, probe.size(), size);
    };
    while (lineEnd > a && width(lineEnd) > maxWidth + 0.01f) --lineEnd;
    while (lineEnd > a && chars[lineEnd - 1].cp == ' ') --lineEnd;
    // Closes the gap between the kept text and the dots. If a line [6, 11) is cut back to 9,
    // characters 9 and 10 go, the dots move into their places and the range is [6, 11) again.
    chars.erase(chars.begin() + std::ptrdiff_t(lineEnd), chars.end() - 2);
    // Every line but the last stays as it was; the last now ends in the dots.
    for (std::size_t n = 0; n + 1 < ranges.size(); ++n)
        if (ranges[n].e > lineEnd) ranges[n].e = lineEnd;
    ranges.back().e = lineEnd + 2;
    return ranges;
}

}  // namespace

const TextField::Layout& TextField::layout() const {
    if (layout_) return *layout_;
    auto L = std::make_unique<Layout>();
    L->font = BitmapFont::find(font_);
    std::vector<Char> chars = parse(text_, html_, bold_);
    // Recorded so that draw() can tell whether these widths suit the scale it draws at.
    L->measureScale = drawScaleSlot();
    const Measure m{chars, L->font.get(), textRasterizer(), font_, bold_, L->measureScale};
    auto measure = [&](std::size_t a, std::size_t e, float size) { return m.width(a, e, size); };
    auto lineHeightAt = [&](float size) { return m.lineHeight(size); };
    auto breakLines = [&](float size) { return lineRanges(m, wordWrap_, w_, size); };

    float size = size_;
    std::vector<Range> ranges = breakLines(size);
    if (autoScale_) {
        auto fits = [&](const std::vector<Range>& rs, float s) {
            if (float(rs.size()) * lineHeightAt(s) > h_ + 0.01f) return false;
            return std::all_of(rs.begin(), rs.end(),
                               [&](const Range& r) { return measure(r.a, r.e, s) <= w_ + 0.01f; });
        };
        // Never below 1, and a minimum larger than the requested size does not enlarge the text.
        const float floor = std::max(1.f, std::min(minSize_, size_));
        while (size > floor && !fits(ranges, size)) {
            // Goes down by 1 and stops exactly on the floor: 12.5 with a minimum of 10 tries 11.5,
            // 10.5, 10. Lines are broken anew because smaller text fits more words per line.
            size = std::max(floor, size - 1);
            ranges = breakLines(size);
        }
        // Without a minimum size nothing is cut, and text too big even at the floor runs past the
        // box.
        if (minSize_ > 0 && !fits(ranges, size)) ranges = cutToFit(chars, ranges, m, w_, h_, size);
    }
    L->size = size;
    L->lineHeight = lineHeightAt(size);
    const float total = float(ranges.size()) * L->lineHeight;
    // For a box 40 high and text 28.8 high, centring gives 5.6 and bottom 11.2. Text taller than
    // the box gives a negative top for both.
    const float top = vAlign_ == VAlign::Top ? 0 : vAlign_ == VAlign::Bottom ? h_ - total : (h_ - total) / 2;
    bool any = false;
    for (std::size_t n = 0; n < ranges.size(); ++n) {
        Layout::Line line;
        const auto [a, e] = ranges[n];
        line.width = measure(a, e, size);
        line.x = hAlign_ == HAlign::Left ? 0 : hAlign_ == HAlign::Right ? w_ - line.width : (w_ - line.width) / 2;
        line.y = top + float(n) * L->lineHeight;
        float cx = line.x;
        for (std::size_t i = a; i < e;) {
            std::size_t j = i;
            Layout::Segment seg;
            seg.bold = chars[i].bold;
            while (j < e && chars[j].bold == seg.bold) appendUtf8(seg.utf8, chars[j++].cp);
            seg.x = cx;
            seg.width = measure(i, j, size);
            cx += seg.width;
            line.segments.push_back(std::move(seg));
            i = j;
        }
        if (L->font) {
            const float k = size / L->font->size();
            // The pen walks the whole line rather than its segments, so kerning also applies
            // across a change of weight, just as in the line's measured width.
            float gx = line.x;
            for (std::size_t i = a; i < e; ++i) {
                const Glyph* g = L->font->glyph(chars[i].cp);
                if (!g) g = L->font->glyph('?');
                if (!g) continue;
                // A glyph without a picture draws nothing but still moves the pen.
                if (g->texture)
                    L->glyphs.push_back(
                        {g->texture,
                         {gx + g->xOffset * k, line.y + g->yOffset * k, g->region.width * k, g->region.height * k}});
                gx += g->xAdvance * k;
                if (i + 1 < e) gx += L->font->kerning(chars[i].cp, chars[i + 1].cp) * k;
            }
        }
        const Rect r{line.x, line.y, line.width, L->lineHeight};
        // Lines without width are left out of the bounds, though they still take up height. The
        // flag keeps the default rectangle from being united in.
        if (line.width > 0) {
            L->bounds = any ? L->bounds.united(r) : r;
            any = true;
        }
        L->lines.push_back(std::move(line));
    }
    if (!any) L->bounds = {w_ / 2, h_ / 2, 0, 0};
    layout_ = std::move(L);
    return *layout_;
}

void TextField::draw(Painter& painter) const {
    const Layout& L = layout();
    if (L.font) {
        for (const auto& q : L.glyphs) painter.image(*q.texture, q.rect, color_, true);
        return;
    }
    TextRasterizer* ras = textRasterizer();
    if (!ras) return;
    // Measuring divides by this scale, so it must not reach zero.
    const float px = std::max(0.01f, painter.pixelScale());
    if (std::abs(L.measureScale - px) > 0.001f) {
        drawScaleSlot() = px;
        // This destroys the object L refers to, so the function must return without touching L.
        // The repeated call measures at the stored scale, finds no difference and goes on to
        // paint.
        layout_.reset();
        draw(painter);
        return;
    }
    // rasterScale starts at 0 and px is at least 0.01, so a fresh layout is rasterised on its
    // first draw and its textures are reused afterwards.
    if (std::abs(L.rasterScale - px) > 0.001f) {
        L.raster.clear();
        L.rasterScale = px;
        for (const auto& line : L.lines)
            for (const auto& seg : line.segments) {
                if (seg.utf8.empty()) continue;
                Bitmap bm = ras->render(TextStyle{font_, L.size * px, seg.bold, false}, seg.utf8);
                if (bm.empty()) continue;
                // Passing px as the texture's scale brings the size back to stage units: at scale
                // 2, a bitmap 48 pixels wide covers 24 units.
                auto tex = Texture::fromBitmap(std::move(bm), px);
                L.raster.push_back({tex, {seg.x, line.y, tex->width(), tex->height()}});
            }
    }
    for (const auto& q : L.raster) painter.image(*q.texture, q.rect, color_, true);
}

}  // namespace platform::display
