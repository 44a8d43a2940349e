/*
 * Turns touches into button states and lays out the look that belongs to the current one. Touch
 * handling, enabled changes and removal from the stage go through setState(), which records the
 * state and calls invalidate(). layout() then reads the state, the selection and the stored looks,
 * and arranges skin, icon and label inside content_, the one node that is scaled or faded.
 * pressed_ is kept apart from state_, because a finger that slides off shows Up while its press
 * still counts.
 */
#include "platform/ui/Button.h"

#include <algorithm>

#include "platform/display/Stage.h"
#include "platform/display/Touch.h"

namespace platform::ui {
namespace {

display::HAlign toHAlign(TextAlign a) {
    switch (a) {
        case TextAlign::Left: return display::HAlign::Left;
        case TextAlign::Right: return display::HAlign::Right;
        default: return display::HAlign::Center;
    }
}

// The static object outlives every call, so currentLabelFormat() can return a reference to it when
// no format is set.
const TextFormat& fallbackFormat() {
    static const TextFormat f{};
    return f;
}

}  // namespace

Button::Button() : Button(std::string{}) {}

Button::Button(std::string label) : label_(std::move(label)) {
    content_ = std::make_shared<display::Sprite>();
    content_->touchable = false;
    labelField_ = std::make_shared<display::TextField>(0.f, 0.f);
    labelField_->touchable = false;
    content_->addChild(labelField_);
    addChild(content_);
    connections_ += connect(display::events::Touch, [this](core::DispatchEvent& e) { onTouch(e); });
    connections_ += connect(display::events::RemovedFromStage, [this](core::DispatchEvent& e) {
        // Only the button's own removal counts. It forgets the press, so an Ended without a new
        // Began triggers nothing.
        if (e.target() != this) return;
        pressed_ = false;
        if (state_ != ButtonState::Disabled) setState(ButtonState::Up);
    });
    invalidate();
}

Button::~Button() = default;

void Button::setLabel(std::string text) {
    if (label_ == text) return;
    label_ = std::move(text);
    invalidate();
}

// The optional is filled even when the pointer is null. A null skin or icon therefore counts as
// set: pick() stops at it and shows nothing instead of falling back to a later slot.
void Button::setDefaultSkin(display::NodePtr skin) { assign(skins_.def, std::optional{std::move(skin)}); }
void Button::setSkin(ButtonState s, display::NodePtr skin) {
    assign(skins_.state[std::size_t(s)], std::optional{std::move(skin)});
}
void Button::setDefaultSelectedSkin(display::NodePtr skin) {
    assign(skins_.defSelected, std::optional{std::move(skin)});
}
void Button::setSelectedSkin(ButtonState s, display::NodePtr skin) {
    assign(skins_.selected[std::size_t(s)], std::optional{std::move(skin)});
}
void Button::setDefaultIcon(display::NodePtr icon) { assign(icons_.def, std::optional{std::move(icon)}); }
void Button::setIcon(ButtonState s, display::NodePtr icon) {
    assign(icons_.state[std::size_t(s)], std::optional{std::move(icon)});
}
void Button::setDefaultSelectedIcon(display::NodePtr icon) {
    assign(icons_.defSelected, std::optional{std::move(icon)});
}
void Button::setSelectedIcon(ButtonState s, display::NodePtr icon) {
    assign(icons_.selected[std::size_t(s)], std::optional{std::move(icon)});
}
void Button::setLabelFormat(TextFormat f) { assign(formats_.def, std::optional{std::move(f)}); }
void Button::setLabelFormat(ButtonState s, TextFormat f) {
    assign(formats_.state[std::size_t(s)], std::optional{std::move(f)});
}
void Button::setSelectedLabelFormat(TextFormat f) { assign(formats_.defSelected, std::optional{std::move(f)}); }
void Button::setSelectedLabelFormat(ButtonState s, TextFormat f) {
    assign(formats_.selected[std::size_t(s)], std::optional{std::move(f)});
}

void Button::setPadding(float all) { setPadding(all, all, all, all); }
void Button::setPadding(float top, float right, float bottom, float left) {
    assign(padTop_, top);
    assign(padRight_, right);
    assign(padBottom_, bottom);
    assign(padLeft_, left);
}
void Button::setPaddingLeft(float v) { assign(padLeft_, v); }
void Button::setPaddingRight(float v) { assign(padRight_, v); }
void Button::setGap(float v) { assign(gap_, v); }
void Button::setLabelOffset(float dx, float dy) {
    assign(labelDx_, dx);
    assign(labelDy_, dy);
}
void Button::setLabelSize(float w, float h) {
    assign(labelW_, w);
    assign(labelH_, h);
}
void Button::setDownScale(float s) { assign(downScale_, s); }

const TextFormat& Button::currentLabelFormat() const {
    const auto* f = formats_.pick(state_, isSelected());
    return f ? *f : fallbackFormat();
}

void Button::layout() {
    const bool sel = isSelected();
    const auto* skinSlot = skins_.pick(state_, sel);
    const auto* iconSlot = icons_.pick(state_, sel);
    display::Node* skin = skinSlot ? skinSlot->get() : nullptr;
    display::Node* icon = iconSlot ? iconSlot->get() : nullptr;

    // Nodes are swapped only when the pick differs, so states sharing a skin leave the tree alone.
    // The old node is removed only if content_ is still its parent, as it may have been attached
    // elsewhere since.
    if (skin != currentSkin_) {
        if (currentSkin_ && currentSkin_->parent() == content_.get()) content_->removeChild(*currentSkin_);
        currentSkin_ = skin;
        if (skin) {
            skin->touchable = false;
            content_->addChildAt(*skinSlot, 0);
        }
    }
    if (icon != currentIcon_) {
        if (currentIcon_ && currentIcon_->parent() == content_.get()) content_->removeChild(*currentIcon_);
        currentIcon_ = icon;
        if (icon) {
            icon->touchable = false;
            // Directly above the skin, or at the bottom when there is none.
            content_->addChildAt(*iconSlot, skin ? 1 : 0);
        }
    }

    // The label's format and text.
    const TextFormat& f = currentLabelFormat();
    auto& lf = *labelField_;
    lf.setText(label_);
    lf.setFontName(f.font);
    lf.setFontSize(f.size);
    lf.setColor(display::Color::rgb(f.color));
    lf.setBold(f.bold);
    lf.setHAlign(toHAlign(f.align));
    lf.setVAlign(display::VAlign::Center);
    lf.setWordWrap(false);
    lf.setAutoScale(false);  // measured at its own size first
    lf.visible = !label_.empty();

    const float iconW = icon ? icon->width() : 0, iconH = icon ? icon->height() : 0;
    // The gap counts only when there is both an icon and a label to separate.
    const float gap = icon && !label_.empty() ? gap_.get() : 0;
    float textW = 0, textH = 0;
    if (!label_.empty()) {
        // The box is made far wider than a usual label so that the text is measured on one line.
        // The height has a floor of 1.25 times the font size: size 20 gives at least 25.
        lf.setBoxSize(4096, f.size * 2);
        const auto tb = lf.textBounds();
        textW = tb.width + 2;
        textH = std::max(tb.height, f.size * 1.25f);
    }

    // Size: explicit, else the skin's own, else what the content needs.
    float w = explicitWidth(), h = explicitHeight();
    const auto natural = skin ? skin->localBounds() : display::Rect{};
    // Without a skin or explicit width the parts add up: paddings of 10, a 20 wide icon, gap 6 and
    // text 50 give 10 + 20 + 6 + 50 + 10 = 96. With a skin, padding and content do not affect the
    // size.
    if (!hasValue(w)) w = skin ? natural.width : padLeft_.get() + iconW + gap + textW + padRight_.get();
    if (!hasValue(h)) h = skin ? natural.height : padTop_.get() + std::max(iconH, textH) + padBottom_.get();
    setActualSize(w, h);

    if (skin) {
        skin->x = skin->y = 0;
        skin->setWidth(w);
        skin->setHeight(h);
    }
    // Clamped, so paddings larger than the button leave an empty area, not a negative one.
    const float innerW = std::max(0.f, w - padLeft_.get() - padRight_.get());
    const float innerH = std::max(0.f, h - padTop_.get() - padBottom_.get());
    if (icon) {
        // The icon leads the label; alone it sits in the middle.
        icon->x = label_.empty() ? padLeft_.get() + (innerW - iconW) / 2 : padLeft_.get();
        icon->y = padTop_.get() + (innerH - iconH) / 2;
    }
    // In the 96 wide example the inner width is 76, and 76 - 20 - 6 leaves the label exactly its
    // measured 50.
    const float lw = hasValue(labelW_.get()) ? labelW_.get() : std::max(0.f, innerW - iconW - gap);
    const float lh = hasValue(labelH_.get()) ? labelH_.get() : innerH;
    lf.setBoxSize(lw, lh);
    lf.setAutoScale(hasValue(labelW_.get()));  // a fixed label box shrinks a long label into it
    lf.x = padLeft_.get() + iconW + gap + labelDx_.get();
    lf.y =
        hasValue(labelH_.get()) ? padTop_.get() + (innerH - lh) / 2 + labelDy_.get() : padTop_.get() + labelDy_.get();
    // The label stays the last child, above both skin and icon.
    content_->setChildIndex(lf, content_->numChildren() - 1);

    // Pressed look: shrink about the middle.
    const float s = state_ == ButtonState::Down ? downScale_.get() : 1.f;
    // With pivot and position both at the middle, scale 1 leaves the content in place and a
    // smaller scale shrinks it evenly: at width 100 and scale 0.92 it spans 4 to 96.
    content_->pivotX = w / 2;
    content_->pivotY = h / 2;
    content_->x = w / 2;
    content_->y = h / 2;
    content_->setScale(s);
    // Only a skin set for the Disabled state itself counts here; a default skin, an icon or a
    // label format does not prevent the fade.
    const bool ownDisabledLook = skins_.state[std::size_t(ButtonState::Disabled)].get().has_value() ||
                                 (sel && skins_.selected[std::size_t(ButtonState::Disabled)].get().has_value());
    content_->alpha = state_ == ButtonState::Disabled && !ownDisabledLook ? disabledAlpha_.get() : 1.f;
}

void Button::setState(ButtonState s) {
    // While the button is not enabled, any requested state becomes Disabled, so callers need not
    // check first.
    if (!isEnabled()) s = ButtonState::Disabled;
    if (s == state_) return;
    state_ = s;
    invalidate();
}

// Enabling again starts from Up, whatever was showing before. When the state stays as it is, a
// layout is still requested, so looks that depend on isSelected() are picked anew.
void Button::refreshState() {
    if (!isEnabled()) setState(ButtonState::Disabled);
    else if (state_ == ButtonState::Disabled) setState(ButtonState::Up);
    else invalidate();
}

void Button::trigger() { triggered.emit(); }

void Button::onTouch(core::DispatchEvent& e) {
    auto* te = dynamic_cast<display::TouchEvent*>(&e);
    if (!te) return;
    const display::Touch* t = te->getTouch(this);
    if (!t) {
        // The stage tells the node a hover left that the pointer is elsewhere now.
        if (state_ == ButtonState::Hover) setState(ButtonState::Up);
        return;
    }
    if (!isEnabled()) return;
    auto keep = weak_from_this().lock();  // a listener may drop the last owner
    switch (t->phase) {
        case display::TouchPhase::Began:
            pressed_ = true;
            setState(ButtonState::Down);
            break;
        case display::TouchPhase::Moved:
            // Sliding off shows Up but keeps pressed_, so sliding back shows Down again and a
            // release there still triggers.
            if (pressed_) setState(isOver(t->global) ? ButtonState::Down : ButtonState::Up);
            break;
        case display::TouchPhase::Ended: {
            // A touch that began elsewhere and ends here is ignored.
            if (!pressed_) break;
            pressed_ = false;
            const bool over = isOver(t->global);
            // The press is cleared and the state set to Up before trigger(), so listeners find the
            // button already released, and nothing here overwrites a state they cause.
            setState(ButtonState::Up);
            if (over) trigger();
            break;
        }
        case display::TouchPhase::Hover:
            // A hover must not replace the look of a press still under way.
            if (!pressed_) setState(ButtonState::Hover);
            break;
    }
}

}  // namespace platform::ui
