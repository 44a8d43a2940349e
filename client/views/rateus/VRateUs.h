/*
 * Declares the popup's timings, its improvement texts, its two outgoing signals and the state
 * behind the rating. Listeners learn the outcome through the signals alone, which are emitted
 * before the popup closes. The controls are created on the first registration and reused by later
 * ones.
 */
#pragma once
// The rate-us popup: one to five stars and, below five, what would make the game better.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Signal.h"
#include "ui/View.h"

namespace platform::display {
class DelayedCall;
class TextField;
class Tween;
}  // namespace platform::display
namespace platform::ui {
class Button;
class PickerList;
}  // namespace platform::ui

namespace okey {

class RatingStar;

class VRateUs : public View {
public:
    // Also sizes the star arrays, the row width and the drop time, and is the rating at which the
    // picker hides.
    static constexpr int STARS = 5;
    static constexpr double STAR_DELAY = 0.2, STAR_FALL = 0.3;
    static constexpr double DROP_TIME = (STARS - 1) * STAR_DELAY + STAR_FALL;  // 1.1 s
    static constexpr double PICKER_ENTRY = 0.5;
    // The chosen text itself is emitted with the rating, so rewording an entry changes what
    // listeners receive.
    static inline const std::array<std::string, 6> IMPROVEMENTS{
        "Tasarım Geliştirilebilir.",           "Oyunda bağlantım kopuyor.",       "Oyunda müzik dinlenebilmeli.",
        "Oyunda teknik problemler yaşıyorum.", "Yazıları okumakta zorlanıyorum.", "Yeni oyun özellikleri istiyorum."};

    platform::core::Signal<int, std::string> rateSignal;  // stars, improvement
    platform::core::Signal<> laterSignal;

    // Builds on the first call; every call starts the star drop.
    void onRegister();
    void onRemove();

    // For tests and tools.
    int chosen() const { return chosen_; }
    // Valid only after the first onRegister and for i from 0 to STARS - 1; there is no check.
    RatingStar& star(int i) const { return *stars_[static_cast<std::size_t>(i)]; }
    platform::ui::PickerList& picker() const { return *picker_; }
    bool improvementShown() const;

    std::string_view kind() const override { return "VRateUs"; }

private:
    void build();
    void startDrop();
    void dropEnded();
    void stopAnimations();
    void starTapped(int index);
    void sendPressed();
    void close();

    bool built_ = false;
    // 0 until a star is tapped, then 1 to STARS; each drop resets it.
    int chosen_ = 0;
    std::array<std::shared_ptr<RatingStar>, STARS> stars_;
    std::array<float, STARS> starY_{};
    std::shared_ptr<platform::display::TextField> title_, question_;
    std::shared_ptr<platform::ui::PickerList> picker_;
    float pickerY_ = 0;
    std::shared_ptr<platform::ui::Button> send_, later_;
    std::vector<std::shared_ptr<platform::display::Tween>> tweens_;
    std::shared_ptr<platform::display::DelayedCall> dropEnd_;
    // Declared last, so it is destroyed first, before the stars and buttons whose handlers capture
    // this.
    platform::core::ConnectionBag connections_;
};

}  // namespace okey
