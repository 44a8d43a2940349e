/*
 * Checks a scrolling text box that understands a small set of HTML tags, and the parser and
 * escaper it is used with. Lines are added the way a chat does it: name and message are escaped
 * first and then wrapped in bold and break tags, so only the wrapping acts as markup. The tests
 * read back the plain lines, the scroll position and a running count of paragraph layouts, which
 * shows whether an append redid old work.
 */
#include <gtest/gtest.h>

#include "platform/testing/Harness.h"
#include "platform/ui/HtmlText.h"
#include "platform/ui/ScrollText.h"
#include "platform/ui/Theme.h"

namespace core = platform::core;
namespace display = platform::display;
namespace ui = platform::ui;
namespace kt = platform::testing;

namespace {

class ScrollTextTest : public ::testing::Test {
protected:
    void SetUp() override {
        ui::Theme::uninstallAll();
        text = std::make_shared<ui::ScrollText>();
        text->setSize(460, 60);
        text->setFormat({"SourceSansPro", 12, 0xFFFFFF, false, ui::TextAlign::Left});
        h.stage().addChild(text);
    }
    // A chat line as the chat screen builds it: the caller escapes the text.
    void say(const std::string& name, const std::string& line) {
        text->appendText("<b>" + ui::HtmlText::escape(name) + "</b>: " + ui::HtmlText::escape(line) + "<br>");
    }
    kt::Harness h;
    std::shared_ptr<ui::ScrollText> text;
};

TEST_F(ScrollTextTest, EscapedMarkupShowsLiterally) {
    say("Ali", "<b>kalın</b> & \"tırnak\" 'tek'");
    say("Ayşe", "a<br>b");
    // The break inside the second message stays text, and the break that ends each message adds no
    // empty line: two messages, two lines.
    EXPECT_EQ(text->lines(), (std::vector<std::string>{"Ali: <b>kalın</b> & \"tırnak\" 'tek'", "Ayşe: a<br>b"}));
}

TEST_F(ScrollTextTest, SitsAtItsEndAfterAnAppend) {
    for (int i = 0; i < 12; ++i) say("Oyuncu", "satır " + std::to_string(i));
    text->scrollToEnd();
    const float firstMax = text->maxVerticalScrollPosition();
    EXPECT_GT(firstMax, 0);
    EXPECT_EQ(text->verticalScrollPosition(), firstMax);
    say("Oyuncu", "bir satır daha");
    // The append has made the text taller, so the old maximum is no longer the end and the box is
    // scrolled again.
    text->scrollToEnd();
    EXPECT_GT(text->maxVerticalScrollPosition(), firstMax);
    EXPECT_EQ(text->verticalScrollPosition(), text->maxVerticalScrollPosition());
}

TEST_F(ScrollTextTest, AppendingLaysOutOnlyTheNewText) {
    for (int i = 0; i < 50; ++i) say("Oyuncu", "satır " + std::to_string(i));
    // The first fifty lines are already in the count, so only the difference says what the next
    // append cost.
    const auto before = text->paragraphLayouts();
    say("Oyuncu", "son");
    EXPECT_EQ(text->paragraphLayouts() - before, 1u);
    // Setting a text that extends the current one is an append too (the chat sets text + line).
    text->setText(text->text() + "<b>Can</b>: selam<br>");
    EXPECT_EQ(text->paragraphLayouts() - before, 2u);
    EXPECT_EQ(text->lines().back(), "Can: selam");
    // A text that does not extend it replaces everything.
    text->setText("yeni");
    EXPECT_EQ(text->lines(), std::vector<std::string>{"yeni"});
    text->clear();
    EXPECT_TRUE(text->lines().empty());
    EXPECT_EQ(text->verticalScrollPosition(), 0);
}

// Bold opened in one piece is closed in the next, and "mer" and "haba" join into one word. Both
// "<br/>" and "<BR>" count as breaks.
TEST_F(ScrollTextTest, TextArrivingInPiecesKeepsItsBoldAndBreaks) {
    text->appendText("<b>Ali");
    text->appendText("</b>: mer");
    text->appendText("haba<br/>ikinci<BR>");
    EXPECT_EQ(text->lines(), (std::vector<std::string>{"Ali: merhaba", "ikinci"}));
}

TEST(HtmlTextTest, ParsesTheSubsetAndLeavesOtherTextAlone) {
    struct Case {
        const char* html;
        std::vector<ui::HtmlRun> runs;
    };
    // A run is its text, a bold flag and a break flag; a break is a run of its own with empty
    // text. Entities are decoded once, so "&amp;amp;" gives "&amp;" and not "&". Code 351 is "ş"
    // and hexadecimal 131 is "ı". Unknown tags are dropped, but unknown entities and a lone "<"
    // stay as they are.
    const Case cases[] = {
        {"<b>a</b>b", {{"a", true, false}, {"b", false, false}}},
        {"x<br>y", {{"x", false, false}, {"", false, true}, {"y", false, false}}},
        {"&lt;b&gt; &amp;amp; &quot;&apos;&#351;&#x131;", {{"<b> &amp; \"'şı", false, false}}},
        {"a < b > c & d", {{"a < b > c & d", false, false}}},
        {"<i>drop</i> tags", {{"drop tags", false, false}}},
        {"&bogus; &#xZZ;", {{"&bogus; &#xZZ;", false, false}}},
    };
    for (const auto& c : cases) EXPECT_EQ(ui::HtmlText::parse(c.html), c.runs) << c.html;
    EXPECT_EQ(ui::HtmlText::escape("<a href='x'>&\""), "&lt;a href=&apos;x&apos;&gt;&amp;&quot;");
}

}  // namespace
