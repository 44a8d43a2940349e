/*
 * Builds an on/off control from two button parts and two labels, with selected_ as the one on/off
 * state they all follow. A tap flips selected_ and a drag moves dragX_; both invalidate, and
 * layout() turns the values into positions and label visibility, with dragging_ deciding which of
 * them places the thumb. The changed signal comes only from setSelected(), so a drag that ends on
 * its starting side emits nothing.
 */
#include "platform/ui/ToggleSwitch.h"

#include <algorithm>
#include <cmath>

#include "platform/display/Touch.h"

namespace platform::ui {
namespace {
constexpr float kDragThreshold = 5;

// A part of the switch: styled as a button, showing its selected looks while the switch is on.
class SwitchPart final : public Button {
public:
    explicit SwitchPart(const ToggleSwitch& owner) : owner_(owner) {}
    // Asks the owner on each call, so track and thumb hold no copy of the state that could fall
    // behind.
    bool isSelected() const override { return owner_.isSelected(); }

private:
    const ToggleSwitch& owner_;
};
}  // namespace

ToggleSwitch::ToggleSwitch() {
    track_ = std::make_shared<SwitchPart>(*this);
    thumb_ = std::make_shared<SwitchPart>(*this);
    track_->styleNames.emplace_back(TrackStyle);
    thumb_->styleNames.emplace_back(ThumbStyle);
    track_->setDownScale(1);
    thumb_->setDownScale(1);
    onLabel_ = std::make_shared<display::TextField>(1.f, 1.f);
    offLabel_ = std::make_shared<display::TextField>(1.f, 1.f);
    onLabel_->touchable = offLabel_->touchable = false;
    // Later children draw over earlier ones: the labels lie on the track and the thumb covers
    // them.
    addChild(track_);
    addChild(onLabel_);
    addChild(offLabel_);
    addChild(thumb_);
    connections_ += connect(display::events::Touch, [this](core::DispatchEvent& e) { onTouch(e); });
}

ToggleSwitch::~ToggleSwitch() = default;

void ToggleSwitch::setSelected(bool on) {
    if (selected_ == on) return;
    // A listener may drop the last outside reference while changed is emitted; this one keeps the
    // switch alive until the call returns.
    auto keep = weak_from_this().lock();
    selected_ = on;
    invalidate();
    changed.emit();
}

void ToggleSwitch::setOnText(std::string text) {
    onText_ = std::move(text);
    invalidate();
}
void ToggleSwitch::setOffText(std::string text) {
    offText_ = std::move(text);
    invalidate();
}
void ToggleSwitch::setOnLabelFormat(TextFormat f) { assign(onFormat_, std::optional{std::move(f)}); }
void ToggleSwitch::setOffLabelFormat(TextFormat f) { assign(offFormat_, std::optional{std::move(f)}); }
void ToggleSwitch::setDefaultLabelFormat(TextFormat f) { assign(defaultFormat_, std::optional{std::move(f)}); }

void ToggleSwitch::applyFormat(display::TextField& tf, const TextFormat& f) {
    tf.setFontName(f.font);
    tf.setFontSize(f.size);
    tf.setColor(display::Color::rgb(f.color));
    tf.setBold(f.bold);
    tf.setHAlign(display::HAlign::Center);
    tf.setVAlign(display::VAlign::Center);
    tf.setWordWrap(false);
}

void ToggleSwitch::layout() {
    // The parts are laid out first because their actual sizes are read below.
    track_->refreshLayout();
    thumb_->refreshLayout();
    const float w = hasValue(explicitWidth()) ? explicitWidth() : std::max(track_->actualWidth(), 100.f);
    const float h = hasValue(explicitHeight()) ? explicitHeight() : std::max(track_->actualHeight(), 30.f);
    setActualSize(w, h);
    track_->setSize(w, h);
    track_->x = track_->y = 0;

    const float tw = thumb_->actualWidth(), th = thumb_->actualHeight();
    const float travel = std::max(0.f, w - tw);
    // With w 100 and a thumb 30 wide, travel is 70: x is 0 when off, 70 when on, and in between
    // during a drag.
    thumb_->x = dragging_ ? std::clamp(dragX_, 0.f, travel) : (selected_ ? travel : 0.f);
    thumb_->y = std::round((h - th) / 2);

    const TextFormat fallback{};
    const TextFormat& def = defaultFormat_.get() ? *defaultFormat_.get() : fallback;
    const bool enabled = isEnabled();
    // A disabled switch uses the default format for both labels, as does a label with no format of
    // its own. If that is unset too, a plain TextFormat stands in.
    applyFormat(*onLabel_, enabled && onFormat_.get() ? *onFormat_.get() : def);
    applyFormat(*offLabel_, enabled && offFormat_.get() ? *offFormat_.get() : def);
    onLabel_->setText(onText_);
    offLabel_->setText(offText_);
    // Each text fills the part of the track the thumb leaves open on its side.
    onLabel_->setBoxSize(std::max(1.f, w - tw), h);
    onLabel_->x = 0;
    onLabel_->y = 0;
    offLabel_->setBoxSize(std::max(1.f, w - tw), h);
    offLabel_->x = tw;
    offLabel_->y = 0;
    onLabel_->visible = selected_ || dragging_;
    offLabel_->visible = !selected_ || dragging_;
}

void ToggleSwitch::onTouch(core::DispatchEvent& e) {
    auto* te = dynamic_cast<display::TouchEvent*>(&e);
    if (!te) return;
    const display::Touch* t = te->getTouch(this);
    if (!t || !isEnabled()) return;
    auto keep = weak_from_this().lock();
    const float travel = std::max(0.f, actualWidth() - thumb_->actualWidth());
    switch (t->phase) {
        case display::TouchPhase::Began:
            touchStart_ = t->global;
            dragX_ = thumb_->x;
            dragging_ = false;
            break;
        case display::TouchPhase::Moved:
            // Only x counts and the distance must exceed the threshold: 5 is still a tap, 6 starts
            // a drag. Once begun, it stays a drag even if the finger returns.
            if (!dragging_ && std::abs(t->global.x - touchStart_.x) > kDragThreshold) dragging_ = true;
            if (dragging_) {
                dragX_ = std::clamp(dragX_ + t->movement(this).x, 0.f, travel);
                invalidate();
            }
            break;
        case display::TouchPhase::Ended:
            if (dragging_) {
                dragging_ = false;
                // The exact middle counts as off: with travel 70, 35 gives off and 36 gives on.
                const bool on = dragX_ > travel / 2;
                // setSelected() returns early on an unchanged value, so that case needs its own
                // invalidate() to bring the thumb back to its edge.
                if (on != selected_) setSelected(on);
                else invalidate();
            } else if (isOver(t->global)) {
                setSelected(!selected_);
            }
            break;
        case display::TouchPhase::Hover: break;
    }
}

}  // namespace platform::ui
