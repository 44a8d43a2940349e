#pragma once
// A horizontal slider: a thumb over a minimum track (left of the thumb) and a maximum track.
// A value set by code is clamped to the bounds but not snapped; while the player drags, the
// value moves in whole steps counted from the minimum (the step in force at that moment), and
// the minimum and maximum stay reachable even when the maximum is off the step grid.
#include <memory>

#include "platform/ui/Button.h"

namespace platform::ui {

class Slider : public Control {
public:
    static constexpr std::string_view Kind = "Slider";
    std::string_view styleKind() const override { return Kind; }
    // The sub-controls' own style names.
    static constexpr std::string_view ThumbStyle = "slider-thumb";
    static constexpr std::string_view MinimumTrackStyle = "slider-minimum-track";
    static constexpr std::string_view MaximumTrackStyle = "slider-maximum-track";

    Slider();
    ~Slider() override;

    double minimum() const { return min_; }
    double maximum() const { return max_; }
    double step() const { return step_; }
    double value() const { return value_; }
    void setMinimum(double v);
    void setMaximum(double v);
    void setRange(double min, double max);
    // 0 means no steps.
    void setStep(double step) { step_ = step; }
    void setValue(double v);

    // The value a drag to `raw` gives: stepped from the minimum, clamped, ends reachable.
    static double snap(double raw, double min, double max, double step);

    Button& thumb() { return *thumb_; }
    Button& minimumTrack() { return *minTrack_; }
    Button& maximumTrack() { return *maxTrack_; }

    core::Signal<> changed;

protected:
    void layout() override;

private:
    void onTouch(core::DispatchEvent& e);
    double valueAtThumbX(float x) const;

    double min_ = 0, max_ = 10, step_ = 0, value_ = 0;
    std::shared_ptr<Button> thumb_, minTrack_, maxTrack_;
    bool dragging_ = false;
    float grabOffset_ = 0;
};

}  // namespace platform::ui
