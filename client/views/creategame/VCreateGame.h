#pragma once
// The create-table popup: the stake on a stepped slider within the room's bounds, three table
// options, and OK, which asks for the table when the stake lies within the room's own bounds.
#include <memory>

#include "platform/core/Signal.h"
#include "ui/View.h"

namespace platform::display {
class Image;
class TextField;
}  // namespace platform::display
namespace platform::ui {
class Button;
class Check;
class Slider;
}  // namespace platform::ui

namespace okey {

class VCreateGame : public View {
public:
    static constexpr double SLIDER_CAP = 100'000'000;     // highest slider maximum
    static constexpr double CAPPED_MINIMUM = 250'000;     // slider minimum used with the cap
    static constexpr double LOW_STEP_BELOW = 1'000'000;   // values below: the small step
    static constexpr double HIGH_STEP_ABOVE = 5'000'000;  // values above: the large step
    static constexpr double LOW_STEP = 50'000, MID_STEP = 500'000, HIGH_STEP = 1'000'000;
    static constexpr double CHIPS_DIVISOR = 10;

    VCreateGame();
    ~VCreateGame() override;

    // Builds on the first call; prepares the slider, the stake and the options from the room's
    // bounds. NaN bounds (no current room) leave a popup that only closes.
    void onRegister(double roomMin, double roomMax);
    void onRemove();

    // The step for a value on a slider of this range, by the step rule.
    static double stepFor(double value, double sliderMin, double sliderMax);

    // cost, risk amount, quick, secure, turn count, with indicator
    platform::core::Signal<double, double, bool, bool, int, bool> createSignal;

    platform::ui::Slider& slider() { return *slider_; }
    std::string_view kind() const override { return "VCreateGame"; }

private:
    void build();
    void layout();
    void valueChanged();
    void okTapped();

    bool built_ = false;
    double roomMin_ = 0, roomMax_ = 0;
    std::shared_ptr<platform::display::Image> background_;
    std::shared_ptr<platform::ui::Button> close_;
    std::shared_ptr<platform::display::TextField> title_;
    std::shared_ptr<platform::display::TextField> cost_;
    std::shared_ptr<platform::display::Image> track_;
    std::shared_ptr<platform::ui::Slider> slider_;
    std::shared_ptr<platform::ui::Check> quick_;
    std::shared_ptr<platform::ui::Check> gosterge_;
    std::shared_ptr<platform::ui::Check> secure_;
    std::shared_ptr<platform::display::Image> divider_;
    std::shared_ptr<platform::ui::Button> ok_;
    platform::core::ConnectionBag connections_;
};

}  // namespace okey
