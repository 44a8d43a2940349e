/*
 * Checks how a text field wraps, shrinks, aligns, parses markup and draws. The fixture registers a
 * small synthetic bitmap font under the name "test", and the fields it builds find the font by
 * that name, so expected widths can be worked out by hand from the font's advances. Layout is read
 * straight from the field through its lines, bounds and used size; drawing goes through a Harness
 * stage into a RecordingRenderer that the tests then inspect. The font registry and the text
 * rasterizer are static state shared between tests, so whoever sets one clears it again at the
 * end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/display/BitmapFont.h"
#include "platform/display/TextField.h"
#include "platform/sdl/SdlTextRasterizer.h"
#include "platform/testing/Harness.h"
#include "platform/testing/RecordingRenderer.h"
#include "support/LogCapture.h"
#include "support/Utf8Cases.h"

using namespace platform::display;
using platform::testing::Harness;
using platform::testing::RecordingRenderer;

namespace {

// Native size 10, line height 12; letters advance 6, space 3, "ab" kerns by -2.
std::string fontXml() {
    std::string xml = R"(<?xml version="1.0"?>
<font><info face="Test" size="10"/><common lineHeight="12" base="10" scaleW="256" scaleH="16"/>
<pages><page id="0" file="test_0.png"/></pages><chars>)";
    int x = 0;
    // Cells are 6 wide at a step of 7, so one empty column separates neighbours; z ends at 181,
    // clear of the glyph at 200.
    for (char c = 'a'; c <= 'z'; ++c, x += 7)
        xml += "<char id=\"" + std::to_string(int(c)) + "\" x=\"" + std::to_string(x) +
               "\" y=\"0\" width=\"6\" height=\"10\" xoffset=\"0\" yoffset=\"1\" xadvance=\"6\" page=\"0\"/>";
    // The space has an advance but no area, so it takes up width without producing a quad.
    // Characters beyond a to z, space, ? and & are absent, which makes dots and accented letters
    // missing glyphs. The kerning holds for a followed directly by b, not for "a b" or "ba".
    xml += R"(<char id="32" x="0" y="0" width="0" height="0" xoffset="0" yoffset="0" xadvance="3" page="0"/>
<char id="63" x="200" y="0" width="6" height="10" xoffset="0" yoffset="1" xadvance="6" page="0"/>
<char id="38" x="210" y="0" width="6" height="10" xoffset="0" yoffset="1" xadvance="6" page="0"/>
</chars><kernings><kerning first="97" second="98" amount="-2"/></kernings></font>)";
    return xml;
}

class TextFieldTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The bitmap matches the 256 by 16 page size declared in the XML; its pixels stay blank
        // because the tests look at metrics and quads, not at the picture.
        page = Texture::fromBitmap(Bitmap(256, 16), 1, "test_0");
        auto font = BitmapFont::fromXml(fontXml(), {page}, "test.fnt");
        // A fatal failure here keeps the test body from running with no font registered.
        ASSERT_NE(font, nullptr);
        BitmapFont::registerFont("test", font);
    }
    void TearDown() override { BitmapFont::unregisterFont("test"); }

    // Works only after SetUp has registered "test". The red tint is what the drawing test looks
    // for in the vertices.
    static std::shared_ptr<TextField> field(float w, float h, std::string text, float size = 10) {
        return std::make_shared<TextField>(w, h, std::move(text), "test", size, Color::rgb(0xFF0000));
    }
    TexturePtr page;
};

}  // namespace

TEST_F(TextFieldTest, WrapsOnWordsAndCutsOverlongWords) {
    struct Case {
        std::string text;
        bool wrap;
        std::vector<std::string> lines;
    } cases[] = {
        {"aaaa bbbb cccc", true, {"aaaa", "bbbb", "cccc"}},
        {"aa bb cc", true, {"aa bb", "cc"}},  // 6+6 +3+ 6+6 = 27 fits; "aa bb cc" would be 42
        {"aaaaaaaaaa", true, {"aaaaaa", "aaaa"}},
        {"one\ntwo", true, {"one", "two"}},
        {"aaaa bbbb cccc", false, {"aaaa bbbb cccc"}},
        {"", true, {""}},
    };
    // In a 40 wide box, "aaaa bbbb" needs 24 + 3 + 24 = 51, so each word gets its own line. A
    // single word is cut after six letters, since 6 * 6 = 36 fits and a seventh makes 42.
    for (const auto& c : cases) {
        auto t = field(40, 100, c.text);
        t->setWordWrap(c.wrap);
        EXPECT_EQ(t->lines(), c.lines) << c.text;
    }
}

TEST_F(TextFieldTest, AutoScaleShrinksTheFontUntilTheTextFits) {
    auto one = field(40, 12, "aaaa bbbb");  // 51 wide at size 10
    one->setWordWrap(false);
    one->setAutoScale(true);
    // Size 8 would give 51 * 0.8 = 40.8, just too wide; size 7 gives 35.7.
    EXPECT_FLOAT_EQ(one->usedFontSize(), 7);
    EXPECT_LE(one->textBounds().width, 40);

    auto wrapped = field(40, 12, "aaaa bbbb cccc");  // three lines at 10, one line fits at 5
    wrapped->setAutoScale(true);
    // The whole text is 78 wide at size 10. At 6 it is 46.8, so it wraps, and two lines of 7.2
    // exceed the height of 12; at 5 it is 39 and stays on one line.
    EXPECT_FLOAT_EQ(wrapped->usedFontSize(), 5);
    EXPECT_EQ(wrapped->lines().size(), 1u);

    auto fits = field(100, 20, "ab");
    fits->setAutoScale(true);
    EXPECT_FLOAT_EQ(fits->usedFontSize(), 10) << "never grows";
}

TEST_F(TextFieldTest, AutoScaleStopsAtTheSmallestSizeAndEndsWhatDoesNotFitInDots) {
    struct Case {
        std::string text;
        float w, h, min;
        bool wrap;
        float size;
        std::vector<std::string> lines;
    } cases[] = {
        {"aaaa bbbb", 40, 12, 5, false, 7, {"aaaa bbbb"}},                // fits above the floor: as before
        {"aaaa bbbb cccc", 40, 12, 8, false, 8, {"aaaa b.."}},            // one line, cut at a letter
        {"aaaa bbbb cccc dddd", 40, 20, 8, true, 8, {"aaaa", "bbbb.."}},  // the lines the box holds
        {"aaaaaaaaaaaaaaaa", 40, 12, 9, false, 9, {"aaaaa.."}},
        {"aaaaaa bbbbbbb", 41, 12, 8, false, 8, {"aaaaaa.."}},  // no blank before the dots
    };
    // At size 8 a letter or a dot takes 4.8 and a space 2.4. "aaaa b.." is 36 wide and another b
    // would make 40.8, over 40. With wrapping, two lines of 9.6 fit in 20, and the dots follow the
    // line as wrapped, without taking letters from the next word. In the 41 wide box "aaaaaa .."
    // would fit at 40.8, yet the blank is still dropped.
    for (const auto& c : cases) {
        auto t = field(c.w, c.h, c.text);
        t->setWordWrap(c.wrap);
        t->setAutoScale(true);
        t->setMinFontSize(c.min);
        t->setHAlign(HAlign::Left);
        EXPECT_FLOAT_EQ(t->usedFontSize(), c.size) << c.text;
        EXPECT_EQ(t->lines(), c.lines) << c.text;
        // The small margin absorbs float rounding of the scaled advances.
        EXPECT_LE(t->textBounds().width, c.w + 0.01f) << c.text;
        EXPECT_LE(t->textBounds().height, c.h + 0.01f) << c.text;
    }
}

TEST_F(TextFieldTest, AlignmentPlacesTheTextInItsBox) {
    struct Case {
        HAlign h;
        VAlign v;
        Rect bounds;
    } cases[] = {
        {HAlign::Left, VAlign::Top, {0, 0, 12, 12}},
        {HAlign::Center, VAlign::Center, {44, 19, 12, 12}},
        {HAlign::Right, VAlign::Bottom, {88, 38, 12, 12}},
    };
    // "cd" has no kerning pair, so the text is 12 by 12 and the free space is 88 by 38: centring
    // takes half of each, 44 and 19, and right and bottom take all of it.
    for (const auto& c : cases) {
        auto t = field(100, 50, "cd");
        t->setHAlign(c.h);
        t->setVAlign(c.v);
        EXPECT_EQ(t->textBounds(), c.bounds);
    }
    auto kerned = field(100, 50, "ab");
    kerned->setHAlign(HAlign::Left);
    EXPECT_FLOAT_EQ(kerned->textBounds().width, 10) << "kerning applies";
    auto scaled = field(100, 50, "cd", 20);
    EXPECT_FLOAT_EQ(scaled->textBounds().width, 24) << "sizes scale from the native size";
}

TEST_F(TextFieldTest, HtmlSubsetBoldBreaksAndEntities) {
    auto t = field(400, 100, "<b>ab</b> &amp; c<br>d&lt;&gt;&quot;&apos;");
    t->setHtml(true);
    EXPECT_EQ(t->lines(), (std::vector<std::string>{"ab & c", "d<>\"'"}));
    // With HTML left off the entity stays as literal characters.
    auto plain = field(400, 100, "a &amp; b");
    EXPECT_EQ(plain->lines(), (std::vector<std::string>{"a &amp; b"}));
}

TEST_F(TextFieldTest, DrawsOneTintedGlyphPerVisibleCharacter) {
    Harness h;
    RecordingRenderer r;
    h.setRenderer(&r);
    auto t = field(100, 20, "ab c");
    h.stage().top().addChild(t);
    h.advanceFrames(1);
    ASSERT_EQ(r.draws().size(), 1u) << "glyphs of one page batch into one draw";
    EXPECT_EQ(r.draws()[0].texture, page->source().get());
    // Four characters give three quads, because the space has nothing to draw.
    EXPECT_EQ(r.quadCount(), 3);
    EXPECT_EQ(r.draws()[0].vertices[0].color, Color::rgb(0xFF0000));
    // The renderer is declared after the harness and so is destroyed first; detaching it keeps the
    // harness from holding a dangling pointer.
    h.setRenderer(nullptr);
}

TEST_F(TextFieldTest, UnknownCharactersFallBackAndBadUtf8IsHarmless) {
    // The literal is split because a hex escape takes every hex digit that follows, and the b
    // would become part of it. The Ç and the stray byte count as one glyph each, and a and b are
    // no longer neighbours, so no kerning shortens the width of 24.
    auto t = field(400, 20,
                   "a\xC3\x87"
                   "b\xFF");  // Ç is not in the font
    t->setHAlign(HAlign::Left);
    EXPECT_FLOAT_EQ(t->textBounds().width, 6 * 4) << "missing glyphs show the fallback";
}

TEST_F(TextFieldTest, LaysOutOneGlyphPerCharacterOfTheCommonRule) {
    // Only x and y are in the font; every other character (an ill-formed byte included) is one
    // fallback glyph of the same advance, so the width counts the characters.
    for (const auto& c : testsupport::utf8Cases()) {
        std::size_t shown = 0;
        for (const auto& piece : c.chars) shown += piece.cp != 0;  // NUL ends the text handed over
        // A case containing NUL is skipped whole, since its width would no longer match its
        // character count.
        if (shown != c.chars.size()) continue;
        auto t = field(1000, 20, c.text());
        t->setHAlign(HAlign::Left);
        EXPECT_FLOAT_EQ(t->textBounds().width, 6.f * static_cast<float>(c.chars.size())) << c.name;
    }
}

TEST(BitmapFont, MalformedXmlIsOneLogLineNamingTheFile) {
    okey::testsupport::LogCapture log;
    const auto& lines = log.lines;
    // The first input is not well-formed XML, the second is well-formed but has the wrong root
    // element; both must return null and log once.
    EXPECT_EQ(BitmapFont::fromXml("<font><info", {}, "broken.fnt"), nullptr);
    EXPECT_EQ(BitmapFont::fromXml("<atlas/>", {}, "other.fnt"), nullptr);
    log.stop();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("broken.fnt"), std::string::npos);
    EXPECT_NE(lines[1].find("other.fnt"), std::string::npos);
    EXPECT_EQ(BitmapFont::pageFiles(fontXml()), (std::vector<std::string>{"test_0.png"}));
}

namespace {
// Eight pixels per character at size 10, scaled; records what it was asked to draw.
struct FakeRasterizer : TextRasterizer {
    std::vector<std::pair<std::string, bool>> rendered;
    // Counts bytes, not characters, so expected widths hold for ASCII text only.
    float measure(const TextStyle& s, const std::string& t) override { return 0.8f * s.pixelSize * float(t.size()); }
    float lineHeight(const TextStyle& s) override { return s.pixelSize * 1.25f; }
    Bitmap render(const TextStyle& s, const std::string& t) override {
        rendered.emplace_back(t, s.bold);
        return Bitmap(static_cast<int>(measure(s, t)), static_cast<int>(lineHeight(s)));
    }
};
}  // namespace

TEST(TrueTypeText, LaysOutThroughTheRasterizerAndRendersAtPixelScale) {
    auto ras = std::make_shared<FakeRasterizer>();
    // The rasterizer is static and serves every field, so it is set before the field is made and
    // cleared at the end.
    TextField::setTextRasterizer(ras);
    Harness h;
    RecordingRenderer r;
    h.setRenderer(&r);
    auto t = std::make_shared<TextField>(200, 40, "x <b>yy</b>", "SourceSansPro", 10);
    t->setHtml(true);
    t->setHAlign(HAlign::Left);
    EXPECT_FLOAT_EQ(t->textBounds().width, 8 * 4);
    h.stage().top().addChild(t);
    h.advanceFrames(2);
    // One picture per style run, made once at 2 px per unit.
    ASSERT_EQ(ras->rendered.size(), 2u);
    EXPECT_EQ(ras->rendered[0], (std::pair<std::string, bool>{"x ", false}));
    EXPECT_EQ(ras->rendered[1], (std::pair<std::string, bool>{"yy", true}));
    EXPECT_EQ(r.quadCount(), 2);
    h.setRenderer(nullptr);
    TextField::setTextRasterizer(nullptr);
}

TEST_F(TextFieldTest, AChangedTextIsDrawnAndAnUnchangedOneIsNot) {
    Harness h;
    RecordingRenderer r;
    h.setRenderer(&r);
    auto t = field(100, 20, "ab c");
    h.stage().top().addChild(t);
    h.advanceFrames(2);
    // The baseline is taken after the first drawing, so any later increase comes from the text
    // being set.
    const int frames = r.frames();
    t->setText("ab c");
    h.advanceFrames(1);
    EXPECT_EQ(r.frames(), frames) << "the same text";
    t->setText("ab cd");
    h.advanceFrames(1);
    EXPECT_EQ(r.frames(), frames + 1);
    EXPECT_EQ(r.quadCount(), 4);
    h.setRenderer(nullptr);
}

// Each style run of a line is drawn as its own picture placed at the measured width of the runs
// before it: the measure must be taken at the size the run is drawn, or a bold name runs into the
// text after it (hinted widths do not scale with the size).
TEST(TrueTypeText, MixedStyleRunsAreLaidOutEdgeToEdge) {
    struct Case {
        std::string html;
        float size;
    } cases[] = {
        {"<b>Zeynep A:</b> Merhaba.", 12},         {"<b>Zeynep A:</b>.", 12},   {"<b>Şükrü Ğ.</b>: iyi oyunlar!", 12},
        {"<b>İĞNE ÇÖŞ</b>ıiğüşöç, \"tamam\"", 13}, {"<b>Ali</b>: ?!;.", 10.5f}, {"regular <b>bold</b> regular", 11},
        {"<b>WWW</b>lll<b>iii</b>MMM", 16},
    };
    auto ras = std::make_shared<platform::sdl::SdlTextRasterizer>();
    TextField::setTextRasterizer(ras);
    for (const auto& c : cases) {
        Harness h;
        RecordingRenderer r;
        h.setRenderer(&r);
        auto t = std::make_shared<TextField>(460, 40, c.html, "SourceSansPro", c.size, Color::rgb(0xFFFFFF));
        t->setHtml(true);
        // The edge check compares x positions alone, so all runs must stay on one line.
        t->setWordWrap(false);
        t->setHAlign(HAlign::Left);
        h.stage().top().addChild(t);
        h.advanceFrames(1);
        std::vector<std::pair<float, float>> spans;  // left and right edge of each run, in pixels
        for (const auto& d : r.draws()) {
            float lo = 1e9f, hi = -1e9f;
            for (const auto& v : d.vertices) {
                lo = std::min(lo, v.position.x);
                hi = std::max(hi, v.position.x);
            }
            spans.emplace_back(lo, hi);
        }
        // Sorting by left edge makes neighbours in the list neighbours on the line, whatever order
        // the runs were drawn in.
        std::sort(spans.begin(), spans.end());
        // With fewer than two runs the loop below would check nothing and still pass.
        ASSERT_GE(spans.size(), 2u) << c.html;
        for (std::size_t i = 1; i < spans.size(); ++i)
            EXPECT_NEAR(spans[i].first, spans[i - 1].second, 0.01f) << c.html << " run " << i;
        // Vertices are in pixels and the bounds in units, at 2 pixels per unit, hence the
        // doubling.
        EXPECT_NEAR(spans.back().second - spans.front().first, t->textBounds().width * 2, 0.01f)
            << c.html << ": the measured line is the drawn line";
        h.setRenderer(nullptr);
    }
    TextField::setTextRasterizer(nullptr);
}
