#pragma once
// The end of a hand with a winner: a circle flies to the winner's seat and pulses there, the
// table darkens, and a panel names the winner, tells how the hand was finished, slides the
// finishing tile in and shows the chips won for 3 s; then completeSignal. 6.5 s in all, on the
// frame clock. From the pulse to the end the darkened screen takes every touch.
//
// The table view makes one (`_endingAnim`) and, at a hand's end, adds it above all its layers
// and calls showWinner(uiSeat, uid, name, won, endType, thrownTile); the circle finds the seat
// through GameLayers::getFrameAt. On completeSignal it cleans the rack and piles, removes the
// animation and starts the notifier's pause. sendCompleteSignal() finishes at once (the
// winner has left).
// Leaving the table mid-animation: the animation stops by itself when it leaves the display,
// so no completion reaches a later table. running() is true from showWinner to the end or the
// stop: the table view can use it as its ending flag (or call cancel() and clear its own flag
// in onRemove), so a table left during the animation leaves no ending state behind.
#include <memory>
#include <string>

#include "game/Tile.h"
#include "platform/core/Signal.h"
#include "platform/display/Sprite.h"
#include "utils/log/RLogger.h"

namespace platform::display {
class DelayedCall;
class Image;
class Quad;
class TextField;
class Tween;
enum class Ease;
}  // namespace platform::display

namespace okey {

class EndingAnim : public platform::display::Sprite {
public:
    static constexpr double CIRCLE_DURATIONS = 1.6;  // the circle's delay and pulse together
    static constexpr double SCALE_DELAY = 0.6;       // one leg of the pulse
    static constexpr double FADE_DURATION = 1;
    static constexpr float FADE_AMOUNT = 0.8f;
    static constexpr double TILE_MOVE_DURATION = 0.5;
    static constexpr double CIRCLE_FLIGHT = 0.4;
    static constexpr double PULSE_DELAY = 0.4;
    static constexpr double HOLD = 3;
    static constexpr int PULSE_LEGS = static_cast<int>(CIRCLE_DURATIONS / SCALE_DELAY);  // out and back
    static constexpr float PULSE_SCALE = 1.5f;
    static constexpr float FRAME_PICTURE_CENTRE = 44;  // design units from the frame's top left
    static constexpr double TOTAL =
        CIRCLE_FLIGHT + PULSE_DELAY + PULSE_LEGS * SCALE_DELAY + FADE_DURATION + TILE_MOVE_DURATION + HOLD;

    EndingAnim();
    ~EndingAnim() override;

    // won is clamped to a finite amount of at least 0; a tile id outside 0-105 shows a blank
    // tile; a seat without a frame sends the circle to the table's middle.
    void showWinner(int uiPos, const std::string& uid, const std::string& name, double won, int endType,
                    int thrownTile);
    void sendCompleteSignal();
    // Stops the animation without completing: everything hidden, no signal.
    void cancel();
    bool running() const { return running_; }

    platform::core::Signal<> completeSignal;

    // For tests and tools.
    std::string nameText() const;
    std::string chipsText() const;
    std::string typeText() const;
    std::string wonLabel() const;
    platform::display::Quad* darkener() const { return darkener_.get(); }
    platform::display::Sprite* panel() const { return panel_.get(); }
    platform::display::Image* circle() const { return circle_.get(); }
    Tile* tile() const { return tile_.get(); }
    std::string backgroundShown() const;

    std::string_view kind() const override { return "EndingAnim"; }

private:
    static inline const RLogger logger{"EndingAnim"};

    void build();
    void stopChain();
    void pulse();
    void animateDarkener();
    void showPanel();
    std::shared_ptr<platform::display::Tween> tween(const std::shared_ptr<platform::display::Node>& target,
                                                    double seconds, platform::display::Ease ease);

    bool built_ = false;
    bool running_ = false;
    std::shared_ptr<platform::display::Quad> darkener_;
    std::shared_ptr<platform::display::Sprite> panel_;
    std::shared_ptr<platform::display::Image> plainBg_, riskyBg_;
    std::shared_ptr<platform::display::TextField> name_, chips_, type_, won_;
    TilePtr tile_;
    float tileX_ = 0, tileY_ = 0;
    std::shared_ptr<platform::display::Image> circle_;
    std::shared_ptr<platform::display::DelayedCall> hold_;
    platform::core::ConnectionBag connections_;
};

}  // namespace okey
