/*
 * Drives a text input through typing, Return, backspace, taps and focus changes, and checks both
 * the text it holds and the signals it raises. The fixture puts one input on a harness stage, and
 * a listener on its enter signal copies the text into a vector, so a test can tell a raised signal
 * from a mere edit. Keys arrive through the testing helpers or straight through the runtime, which
 * matters once the focus is gone.
 */
#include <gtest/gtest.h>

#include "platform/testing/Harness.h"
#include "platform/testing/UiTestHelpers.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/Theme.h"
#include "support/Utf8Cases.h"

namespace core = platform::core;
namespace display = platform::display;
namespace ui = platform::ui;
namespace kt = platform::testing;

namespace {

class TextInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        ui::Theme::uninstallAll();
        input = std::make_shared<ui::TextInput>();
        input->setSize(200, 30);
        input->setPrompt("Mesajınız");
        h.stage().addChild(input);
        enterConn = input->enter.connect([this] { entered.push_back(input->text()); });
    }
    kt::Harness h;
    std::shared_ptr<ui::TextInput> input;
    std::vector<std::string> entered;
    // Declared last and so destroyed first, before the vector its callback writes to.
    core::Connection enterConn;
};

TEST_F(TextInputTest, ReturnRaisesEnterWithTheTypedText) {
    EXPECT_TRUE(input->promptShowing());
    // The field draws the prompt while nothing is typed, so its text is not the input's own text
    // here.
    EXPECT_EQ(input->field().text(), "Mesajınız");
    kt::typeText(h, *input, "Merhaba ");
    kt::typeText(h, *input, "dünya");
    EXPECT_FALSE(input->promptShowing());
    EXPECT_EQ(input->field().text(), "Merhaba dünya");
    kt::pressReturn(h, *input);
    EXPECT_EQ(entered, std::vector<std::string>{"Merhaba dünya"});
    EXPECT_EQ(input->text(), "Merhaba dünya");  // the screen decides what to do with it
}

TEST_F(TextInputTest, SeveralLinesTakeReturnAsANewLine) {
    input->setMultiline(true);
    kt::typeText(h, *input, "bir");
    kt::pressReturn(h, *input);
    kt::typeText(h, *input, "iki");
    EXPECT_EQ(input->text(), "bir\niki");
    EXPECT_TRUE(entered.empty());
}

TEST_F(TextInputTest, BackspaceRemovesAWholeLetter) {
    kt::typeText(h, *input, "kuş");
    // The letter ş takes two bytes in UTF-8, so removing a single byte would leave a broken
    // sequence after "ku".
    kt::pressBackspace(h, *input);
    EXPECT_EQ(input->text(), "ku");
}

TEST_F(TextInputTest, BackspaceTakesOffOneCharacterOfTheCommonRule) {
    for (const auto& c : testsupport::utf8Cases()) {
        input->setText("");
        input->insertText(c.text());
        for (std::size_t left = c.chars.size(); left > 0; --left) {
            input->deleteBackward();
            std::string expected;
            // With left at 3 the third character has just gone, so this joins characters 0 and 1.
            for (std::size_t i = 0; i + 1 < left; ++i) expected += c.chars[i].bytes;
            EXPECT_EQ(input->text(), expected) << c.name << " with " << left - 1 << " left";
        }
    }
}

TEST_F(TextInputTest, LosingTheFocusStopsTheKeyboard) {
    ASSERT_TRUE(h.tap(*input));  // a tap gives the focus
    EXPECT_TRUE(input->hasFocus());
    EXPECT_TRUE(h.runtime().textInputWanted());
    int lost = 0;
    auto c = input->focusOut.connect([&] { ++lost; });

    input->clearFocus();
    EXPECT_FALSE(input->hasFocus());
    EXPECT_FALSE(h.runtime().textInputWanted());
    h.runtime().textInput("x");
    h.runtime().key(core::keys::Enter);
    EXPECT_EQ(input->text(), "");
    EXPECT_TRUE(entered.empty());

    // Another input takes the focus away; leaving the display drops it too.
    auto other = std::make_shared<ui::TextInput>();
    h.stage().addChild(other);
    input->setFocus();
    other->setFocus();
    EXPECT_FALSE(input->hasFocus());
    EXPECT_EQ(ui::TextInput::focused(), other.get());
    h.stage().removeChild(*other);
    EXPECT_EQ(ui::TextInput::focused(), nullptr);
    EXPECT_FALSE(h.runtime().textInputWanted());
    // One loss comes from clearFocus and one from other->setFocus. Removing other adds none,
    // because the listener is on input.
    EXPECT_EQ(lost, 2);
}

TEST_F(TextInputTest, OneLineDropsNewLinesFromPastedText) {
    input->setText("a\nb");
    // Both ways in are covered: setText has left "ab", and the typed newline is dropped before "c"
    // is added.
    kt::typeText(h, *input, "\nc");
    EXPECT_EQ(input->text(), "abc");
}

}  // namespace
