/*
 * Keeps the text as one UTF-8 string that typing changes at its end only, and shows it in a text
 * field with a caret behind it. Edits finish with invalidate(), and layout() later works out size,
 * text, colours and caret together. A single weak slot shared by all inputs names the focused one.
 * setFocus() fills it and connects that input to the runtime's text and key events, which lead to
 * insertText(), deleteBackward() and pressReturn(); clearFocus() undoes both.
 */
#include "platform/ui/TextInput.h"

#include <algorithm>

#include "platform/core/Runtime.h"
#include "platform/core/Utf8.h"
#include "platform/display/Stage.h"
#include "platform/display/Touch.h"

namespace platform::ui {
namespace {

// Weak, so the slot does not keep an input alive; once the input is gone it locks to null.
std::weak_ptr<display::Node>& focusSlot() {
    static std::weak_ptr<display::Node> focused;
    return focused;
}

display::HAlign toHAlign(TextAlign a) {
    return a == TextAlign::Left    ? display::HAlign::Left
           : a == TextAlign::Right ? display::HAlign::Right
                                   : display::HAlign::Center;
}

}  // namespace

TextInput::TextInput() {
    field_ = std::make_shared<display::TextField>(1.f, 1.f);
    field_->touchable = false;
    caret_ = std::make_shared<display::Quad>(1.f, 1.f);
    caret_->touchable = false;
    caret_->visible = false;
    addChild(field_);
    addChild(caret_);
    connections_ += connect(display::events::Touch, [this](core::DispatchEvent& e) { onTouch(e); });
    connections_ += connect(display::events::RemovedFromStage, [this](core::DispatchEvent& e) {
        // Ignores a removal whose target is another node, such as a background being replaced.
        if (e.target() == this) clearFocus();
    });
    invalidate();
}

TextInput::~TextInput() {
    if (focused() == this) {
        attachKeyboard(false);
        focusSlot().reset();
    }
}

void TextInput::setText(std::string text) {
    // Goes by the mode in force now: turn multi-line on before setting text with line breaks, or
    // they are dropped.
    if (!multiline_.get()) std::erase(text, '\n');
    text_ = std::move(text);
    invalidate();
}
void TextInput::setPrompt(std::string prompt) {
    prompt_ = std::move(prompt);
    invalidate();
}
void TextInput::setTextFormat(TextFormat f) { assign(format_, std::move(f)); }
void TextInput::setPromptFormat(TextFormat f) { assign(promptFormat_, std::move(f)); }
void TextInput::setMultiline(bool on) { assign(multiline_, on); }
void TextInput::setReturnKeyLabel(std::string label) { assign(returnKeyLabel_, std::move(label)); }
void TextInput::setPadding(float top, float right, float bottom, float left) {
    assign(padTop_, top);
    assign(padRight_, right);
    assign(padBottom_, bottom);
    assign(padLeft_, left);
}

void TextInput::setBackground(display::NodePtr background) {
    // Without this return, styling would take the app's own background out of the child list
    // below.
    if (isStyling() && background_.setByApp()) return;
    // A background that has since moved to another parent is left there.
    if (auto* old = background_.get().get(); old && old->parent() == this) removeChild(*old);
    assign(background_, std::move(background));
    if (auto& bg = background_.get()) {
        bg->touchable = false;
        addChildAt(bg, 0);
    }
    invalidate();
}

// The cast holds because setFocus() is the only place that fills the slot.
TextInput* TextInput::focused() { return static_cast<TextInput*>(focusSlot().lock().get()); }

bool TextInput::hasFocus() const { return focused() == this; }

void TextInput::setFocus() {
    if (hasFocus()) return;
    // Signal listeners may drop the last outside reference; this one keeps the input alive until
    // the function returns.
    auto keep = weak_from_this().lock();
    // The other input goes first: its clearFocus() tells the runtime that no text is wanted, which
    // would otherwise undo the request made below.
    if (auto* other = focused()) other->clearFocus();
    // Needs an input owned by a shared_ptr; for one that is not, the slot stays empty and
    // hasFocus() false.
    focusSlot() = weak_from_this();
    attachKeyboard(true);
    invalidate();
    focusIn.emit();
}

void TextInput::clearFocus() {
    if (!hasFocus()) return;
    auto keep = weak_from_this().lock();
    // Emptied before the signal, so a nested clearFocus() from a focusOut listener returns at
    // once.
    focusSlot().reset();
    attachKeyboard(false);
    invalidate();
    focusOut.emit();
}

void TextInput::attachKeyboard(bool on) {
    if (!on) {
        textConn_.disconnect();
        keyConn_.disconnect();
        // The runtime may have ended before the input (tests, shutdown).
        if (runtime_ && core::Runtime::current() == runtime_) runtime_->setTextInputWanted(false);
        runtime_ = nullptr;
        return;
    }
    runtime_ = core::Runtime::current();
    // Without a runtime the input still holds the focus, but text reaches it only through direct
    // calls.
    if (!runtime_) return;
    runtime_->setTextInputWanted(true);
    textConn_ = runtime_->textEntered.connect([this](const std::string& s) { insertText(s); });
    keyConn_ = runtime_->stage().connect(display::events::KeyDown, [this](core::DispatchEvent& e) {
        auto* k = dynamic_cast<core::KeyEvent*>(&e);
        if (!k) return;
        if (k->keyCode == core::keys::Backspace) deleteBackward();
        else if (k->keyCode == core::keys::Enter) pressReturn();
        else return;
        // Reached for Backspace and Enter only; other keys keep their default action.
        k->preventDefault();
    });
}

void TextInput::insertText(std::string_view utf8) {
    std::string add(utf8);
    if (!multiline_.get()) std::erase(add, '\n');
    // A lone line break sent to a one-line input ends here, with nothing to redraw.
    if (add.empty()) return;
    text_ += add;
    invalidate();
}

// In "aé" the last character takes 2 of the 3 bytes, so the cut is made at index 1 and "a"
// remains.
void TextInput::deleteBackward() {
    if (text_.empty()) return;
    // Drop one whole character (a stray byte is one of its own).
    text_.erase(core::utf8::previous(text_, text_.size()));
    invalidate();
}

void TextInput::pressReturn() {
    if (multiline_.get()) {
        insertText("\n");
        return;
    }
    auto keep = weak_from_this().lock();
    enter.emit();
}

void TextInput::layout() {
    const TextFormat& f = text_.empty() ? promptFormat_.get() : format_.get();
    const float w = hasValue(explicitWidth()) ? explicitWidth() : 200.f;
    // The prompt may be larger than the text. With both at 16 the line is 20 high, and the default
    // box 20 + 4 + 4 = 28.
    const float lineH = std::max(f.size, format_->size) * 1.25f;
    const float h = hasValue(explicitHeight()) ? explicitHeight() : lineH + padTop_.get() + padBottom_.get();
    setActualSize(w, h);
    if (auto& bg = background_.get()) {
        bg->x = bg->y = 0;
        bg->setWidth(w);
        bg->setHeight(h);
    }
    auto& tf = *field_;
    tf.setHtml(false);
    tf.setText(text_.empty() ? prompt_ : text_);
    tf.setFontName(f.font);
    tf.setFontSize(f.size);
    tf.setColor(display::Color::rgb(f.color));
    tf.setBold(f.bold);
    tf.setHAlign(toHAlign(f.align));
    tf.setVAlign(multiline_.get() ? display::VAlign::Top : display::VAlign::Center);
    tf.setWordWrap(multiline_.get());
    // Padding wider than the box would make the size negative, hence the floor of 1.
    const float innerW = std::max(1.f, w - padLeft_.get() - padRight_.get());
    const float innerH = std::max(1.f, h - padTop_.get() - padBottom_.get());
    tf.setBoxSize(innerW, innerH);
    tf.x = padLeft_.get();
    tf.y = padTop_.get();
    clipRect = display::Rect{0, 0, w, h};

    // The caret sits after the last character.
    caret_->visible = hasFocus();
    if (caret_->visible) {
        const float ch = format_->size * 1.1f;
        // With no text the caret stands at the left padding, whatever the prompt's width. In the
        // default box its top is 4 + (20 - 17.6) / 2 = 5.2.
        float cx = padLeft_.get(), cy = padTop_.get() + (innerH - ch) / 2;
        if (!text_.empty()) {
            const auto tb = tf.textBounds();
            const auto ls = tf.lines();
            if (multiline_.get()) {
                // The lines share the block's height evenly, and the caret is centred on the last
                // one.
                const float lh = ls.empty() ? ch : tb.height / float(ls.size());
                cy = padTop_.get() + tb.y + tb.height - lh + (lh - ch) / 2;
                // The block's bounds cover its widest line, so the last line is measured alone in
                // a second field.
                display::TextField probe(innerW, innerH, ls.empty() ? std::string{} : ls.back(), f.font, f.size,
                                         display::Color::rgb(f.color), f.bold);
                probe.setHAlign(display::HAlign::Left);
                cx = padLeft_.get() + probe.textBounds().width;
            } else {
                cx = padLeft_.get() + tb.x + tb.width;
            }
        }
        caret_->setQuadSize(std::max(1.f, format_->size / 14), ch);
        caret_->setColor(display::Color::rgb(format_->color));
        // Stops at the right padding when the text is too long: at 192 in a 200-unit box. A
        // 50-unit text starting at the padding gives 8 + 50 + 2 = 60.
        caret_->x = std::min(cx + std::max(1.5f, format_->size / 8), w - padRight_.get());
        caret_->y = cy;
    }
}

void TextInput::onTouch(core::DispatchEvent& e) {
    auto* te = dynamic_cast<display::TouchEvent*>(&e);
    if (!te) return;
    const display::Touch* t = te->getTouch(this, display::TouchPhase::Ended);
    if (!t || !isEnabled()) return;
    // A finger that slid off the box before lifting does not take the focus.
    if (isOver(t->global)) setFocus();
}

}  // namespace platform::ui
