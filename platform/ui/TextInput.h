#pragma once
// A text entry box: one line or several, a prompt shown while it is empty, a return key label
// and an `enter` notice (one-line inputs). One input at a time holds the focus; the focused
// input asks the runtime for the keyboard (SDL text input on the desktop) and takes the text
// the runtime receives.
#include <memory>
#include <string>

#include "platform/display/Quad.h"
#include "platform/display/TextField.h"
#include "platform/ui/Control.h"
#include "platform/ui/TextFormat.h"

namespace platform::core {
class Runtime;
}

namespace platform::ui {

class TextInput : public Control {
public:
    static constexpr std::string_view Kind = "TextInput";
    std::string_view styleKind() const override { return Kind; }

    TextInput();
    ~TextInput() override;

    const std::string& text() const { return text_; }
    void setText(std::string text);
    const std::string& prompt() const { return prompt_; }
    void setPrompt(std::string prompt);
    void setTextFormat(TextFormat f);
    void setPromptFormat(TextFormat f);
    void setMultiline(bool on);
    bool isMultiline() const { return multiline_.get(); }
    // What the soft keyboard's return key says ("go", "send", ...).
    void setReturnKeyLabel(std::string label);
    const std::string& returnKeyLabel() const { return returnKeyLabel_.get(); }
    void setBackground(display::NodePtr background);
    void setPadding(float top, float right, float bottom, float left);

    void setFocus();
    void clearFocus();
    bool hasFocus() const;
    static TextInput* focused();

    // Keyboard entry points (the runtime's text input, test helpers).
    void insertText(std::string_view utf8);
    void deleteBackward();
    // One line: raises `enter`. Several lines: starts a new line.
    void pressReturn();

    // What is showing (for tests and tools).
    const display::TextField& field() const { return *field_; }
    bool promptShowing() const { return text_.empty(); }

    core::Signal<> enter;
    core::Signal<> focusIn;
    core::Signal<> focusOut;

protected:
    void layout() override;

private:
    void onTouch(core::DispatchEvent& e);
    void attachKeyboard(bool on);

    std::string text_, prompt_;
    Styled<TextFormat> format_{TextFormat{"SourceSansPro", 16, 0x000000, false, TextAlign::Left}};
    Styled<TextFormat> promptFormat_{TextFormat{"SourceSansPro", 16, 0x888888, false, TextAlign::Left}};
    Styled<bool> multiline_{false};
    Styled<std::string> returnKeyLabel_{"done"};
    Styled<display::NodePtr> background_;
    Styled<float> padTop_{4}, padRight_{8}, padBottom_{4}, padLeft_{8};

    std::shared_ptr<display::TextField> field_;
    std::shared_ptr<display::Quad> caret_;
    core::Connection textConn_;
    core::Connection keyConn_;
    core::Runtime* runtime_ = nullptr;
};

}  // namespace platform::ui
