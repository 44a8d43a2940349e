/*
 * Turns touches into values and values into positions. onTouch() finds where the thumb's left edge
 * should go, valueAtThumbX() maps that to the range, snap() applies the step, and setValue()
 * stores the result and emits changed. layout() runs the mapping the other way to place the thumb
 * and the two tracks.
 */
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/display/Touch.h"

namespace platform::ui {

Slider::Slider() {
    minTrack_ = std::make_shared<Button>();
    maxTrack_ = std::make_shared<Button>();
    thumb_ = std::make_shared<Button>();
    minTrack_->styleNames.emplace_back(MinimumTrackStyle);
    maxTrack_->styleNames.emplace_back(MaximumTrackStyle);
    thumb_->styleNames.emplace_back(ThumbStyle);
    for (auto* b : {minTrack_.get(), maxTrack_.get(), thumb_.get()}) b->setDownScale(1);
    addChild(minTrack_);
    addChild(maxTrack_);
    addChild(thumb_);
    connections_ += connect(display::events::Touch, [this](core::DispatchEvent& e) { onTouch(e); });
}

Slider::~Slider() = default;

double Slider::snap(double raw, double min, double max, double step) {
    if (max < min) max = min;
    raw = std::clamp(raw, min, max);
    if (!(step > 0)) return raw;
    // The small addition keeps rounding errors from losing a step: 0.3 / 0.1 comes out just under
    // 3 and would floor to 2.
    const double k = std::floor((raw - min) / step + 1e-9);
    const double lower = std::min(max, min + k * step);
    const double upper = std::min(max, lower + step);
    // For 0 to 10 in steps of 3, raw 9.6 lies between 9 and the cut-off upper end 10, and gives
    // 10; 9.4 gives 9. A tie goes up.
    return raw - lower < upper - raw ? lower : upper;
}

// The bound being set wins and pushes the other: a minimum of 12 on 0 to 10 gives 12 to 12.
void Slider::setMinimum(double v) { setRange(v, std::max(v, max_)); }
void Slider::setMaximum(double v) { setRange(std::min(min_, v), v); }

void Slider::setRange(double min, double max) {
    min_ = min;
    max_ = std::max(min, max);
    // Clamps the old value into the new range, and emits changed only if that moves it.
    setValue(value_);
    invalidate();
}

void Slider::setValue(double v) {
    v = std::clamp(v, min_, max_);
    if (v == value_) return;
    value_ = v;
    invalidate();
    changed.emit();
}

double Slider::valueAtThumbX(float x) const {
    // The left edge travels the width less the thumb: 200 wide with a thumb of 20 leaves 180, so x
    // 90 is halfway. With no travel the result is the minimum.
    const float travel = actualWidth() - thumb_->actualWidth();
    const double ratio = travel > 0 ? std::clamp(double(x) / travel, 0.0, 1.0) : 0.0;
    return min_ + ratio * (max_ - min_);
}

void Slider::layout() {
    // The parts must be laid out first, as their actual sizes are read below.
    for (auto* b : {minTrack_.get(), maxTrack_.get(), thumb_.get()}) b->refreshLayout();
    const float tw = thumb_->actualWidth(), th = thumb_->actualHeight();
    const float trackH = minTrack_->actualHeight();
    const float w = hasValue(explicitWidth()) ? explicitWidth() : 200.f;
    const float h = hasValue(explicitHeight()) ? explicitHeight() : std::max(th, trackH);
    setActualSize(w, h);

    const double span = max_ - min_;
    const float ratio = span > 0 ? float((value_ - min_) / span) : 0.f;
    const float travel = std::max(0.f, w - tw);
    thumb_->x = std::round(ratio * travel);
    thumb_->y = (h - th) / 2;
    // The tracks meet under the thumb's centre: with the thumb at 90 and 20 wide, the left one
    // ends at 100 and the right one starts there.
    const float mid = thumb_->x + tw / 2;
    minTrack_->setWidth(std::max(0.f, mid));
    minTrack_->x = 0;
    minTrack_->y = (h - trackH) / 2;
    maxTrack_->setWidth(std::max(0.f, w - mid));
    maxTrack_->x = mid;
    maxTrack_->y = (h - maxTrack_->actualHeight()) / 2;
}

void Slider::onTouch(core::DispatchEvent& e) {
    auto* te = dynamic_cast<display::TouchEvent*>(&e);
    if (!te) return;
    const display::Touch* t = te->getTouch(this);
    if (!t || !isEnabled()) return;
    // A changed listener may drop the last outside reference to the slider; this holds it until
    // the handler ends.
    auto keep = weak_from_this().lock();
    const float x = t->location(this).x;
    switch (t->phase) {
        case display::TouchPhase::Began: {
            const bool onThumb = te->getTouch(thumb_.get()) != nullptr;
            // Keeps the gripped point under the finger. A press on a track uses half the thumb's
            // width instead, so the thumb centres there at once.
            grabOffset_ = onThumb ? x - thumb_->x : thumb_->actualWidth() / 2;
            dragging_ = true;
            if (!onThumb) setValue(snap(valueAtThumbX(x - grabOffset_), min_, max_, step_));
            break;
        }
        case display::TouchPhase::Moved:
            if (dragging_) setValue(snap(valueAtThumbX(x - grabOffset_), min_, max_, step_));
            break;
        case display::TouchPhase::Ended: dragging_ = false; break;
        case display::TouchPhase::Hover: break;
    }
}

}  // namespace platform::ui
