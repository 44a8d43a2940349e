#pragma once
// The start notifier over the rack while no hand runs: what the table waits for, the owner's
// start button, the countdown to the automatic start with four players and the pause after a
// hand. Its countdowns run on the runtime clock, so time spent in the background counts.
//
// The table view makes one (`notifier`) when it builds its layers and adds it over the rack's
// area (it is made in place: centred on the 960-wide table, on the rack's middle); it calls:
//   prepare() in onRegister; owner(bool) from updatePlayers/ownerChanged; updateState(state),
//   startAuto(asOwner), stopAutoStart(), resetCounter(count), toggleStartable(enabled) from
//   updateNotifier/resetCounter; postGame() when the end-of-hand animation completes;
//   isPostGame() for step 4 of updateNotifier; `visible = false` for hideNotifier.
// The mediator connects startSignal (send "aah") and controlSignal (the pause is over).
#include <memory>
#include <string>

#include "platform/core/Signal.h"
#include "platform/core/Timer.h"
#include "platform/display/Sprite.h"
#include "utils/log/RLogger.h"

namespace platform::display {
class Image;
class TextField;
class Tween;
}  // namespace platform::display
namespace platform::ui {
class Button;
}

namespace okey {

class Notifier : public platform::display::Sprite {
public:
    static constexpr int AUTO_START_SECONDS = 10;
    static constexpr int POST_GAME_SECONDS = 6;
    static constexpr double SHAKE_LEG = 0.2;     // four legs
    static constexpr float SHAKE_DISTANCE = 10;  // design units
    // Where it sits on the table, in design units: centred, on the rack's middle.
    static constexpr float DESIGN_Y = 485;

    static constexpr const char* FIRST_TEXT = "Oyuncular Bekleniyor...";

    Notifier();
    ~Notifier() override;

    void prepare();
    void owner(bool isOwner) { owner_ = isOwner; }
    void updateState(int state);
    void startAuto(bool asOwner);
    void stopAutoStart();
    // The count is not used; kept for the table view's call.
    void resetCounter(int playerCount);
    void toggleStartable(bool enabled);
    void postGame();
    bool isPostGame() const { return postGame_; }
    bool onCountdown() const { return postGame_; }

    platform::core::Signal<> startSignal;
    platform::core::Signal<> controlSignal;

    // For tests and the table view's own checks.
    int state() const { return state_; }
    bool isOwner() const { return owner_; }
    bool isAuto() const { return auto_; }
    bool counting() const { return timer_.running(); }
    std::string text() const;
    platform::ui::Button* startButton() const { return startButton_.get(); }
    platform::display::Image* background() const { return background_.get(); }

    std::string_view kind() const override { return "Notifier"; }

private:
    static inline const RLogger logger{"Notifier"};

    void build();
    void onAdded();
    void onRemoved();
    void setText(std::string text);
    void applyTextColour();
    void shake();
    void stopShake();
    void tick();
    void timerEnded();
    // The countdown text for `remaining` seconds in the current mode.
    std::string countdownText(int remaining) const;
    std::string stateText() const;

    int state_ = 0;
    bool owner_ = false;
    bool postGame_ = false;
    bool auto_ = false;
    float backgroundX_ = 0;
    platform::core::Timer timer_{1000, AUTO_START_SECONDS};
    platform::core::ConnectionBag timerListeners_;
    platform::core::ConnectionBag connections_;
    std::shared_ptr<platform::display::Image> background_;
    std::shared_ptr<platform::ui::Button> startButton_;
    std::shared_ptr<platform::display::TextField> text_;
    std::shared_ptr<platform::display::Tween> shake_;
};

}  // namespace okey
