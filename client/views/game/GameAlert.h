#pragma once
// The table's toast: one line near the top of the table for a few seconds. The move rules'
// refusals, a player going double and the game model's system messages all come through here;
// a new message replaces the one on show at once and gets its full time.
//
// The table view makes one among its top layers (it is made hidden and in place: centred on the
// 960-wide table in the band between the top seat's frame and the middle, and between the two top
// piles, so that it covers no tile) and calls show(message) from showAlert.
#include <memory>
#include <string>

#include "platform/core/Signal.h"
#include "platform/display/Sprite.h"

namespace platform::display {
class DelayedCall;
class Image;
class TextField;
class Tween;
}  // namespace platform::display

namespace okey {

class GameAlert : public platform::display::Sprite {
public:
    static constexpr double FADE_TIME = 0.3;
    static constexpr double HOLD_TIME = 3;
    static constexpr float DESIGN_Y = 98;  // under the top seat's frame, above the middle

    GameAlert();
    ~GameAlert() override;

    void show(const std::string& message);

    std::string text() const;
    std::string_view kind() const override { return "GameAlert"; }

private:
    void build();
    void stopMotion();

    std::shared_ptr<platform::display::Image> background_;
    std::shared_ptr<platform::display::TextField> text_;
    std::shared_ptr<platform::display::Tween> fadeIn_, fadeOut_;
    std::shared_ptr<platform::display::DelayedCall> hold_;
    platform::core::Connection removed_;
};

}  // namespace okey
