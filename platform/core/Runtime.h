#pragma once
// The one loop. step(dt) polls input, polls the network, fires due timers on the runtime clock,
// runs posted completions, then (only while active) advances the frame clock, sends the
// per-frame event, lets after-frame work run and renders.
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/core/RuntimeClock.h"
#include "platform/core/Signal.h"
#include "platform/display/Geometry.h"
#include "platform/display/FrameRecorder.h"
#include "platform/display/Painter.h"
#include "platform/display/Touch.h"

namespace platform::display {
class Stage;
class Juggler;
class Renderer;
}  // namespace platform::display

namespace platform::core {

// Key codes the app sees; the back ends map their own keys onto them.
namespace keys {
inline constexpr int Back = 16777238;  // Escape on the desktop
inline constexpr int Backspace = 8;
inline constexpr int Tab = 9;
inline constexpr int Enter = 13;
inline constexpr int Escape = 27;
inline constexpr int End = 35;
inline constexpr int Home = 36;
inline constexpr int Left = 37;
inline constexpr int Up = 38;
inline constexpr int Right = 39;
inline constexpr int Down = 40;
inline constexpr int Delete = 46;
}  // namespace keys

// Raised on the stage as "keyDown"; preventDefault cancels the platform's own action.
class KeyEvent : public DispatchEvent {
public:
    explicit KeyEvent(int code) : DispatchEvent("keyDown"), keyCode(code) {}
    int keyCode;
};

class Runtime {
public:
    struct Config {
        int screenWidth = 960;
        int screenHeight = 640;
        float stageWidth = 480;
        float stageHeight = 320;
    };
    Runtime();
    explicit Runtime(Config config);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // The most recently made runtime still alive.
    static Runtime* current();

    display::Stage& stage() { return *stage_; }
    display::Juggler& juggler() { return *juggler_; }
    RuntimeClock& clock() { return clock_; }
    // Whole milliseconds on the runtime clock.
    std::int64_t getTimer() const { return clock_.getTimer(); }

    void setScreenSize(int pixelsWide, int pixelsHigh);
    void setRenderer(display::Renderer* renderer);
    display::Renderer* renderer() const { return renderer_; }
    const display::Painter& painter() const { return painter_; }

    // --- the loop ---
    void step(double seconds);
    // Whether the last step drew: a frame whose draw calls are those of the frame drawn last is
    // not drawn again, and the screen keeps its picture.
    bool drewLastStep() const { return drew_; }
    // The next active step draws even an unchanged frame (the screen's picture was lost).
    void invalidate() { recorder_.invalidate(); }
    // Runs `fn` at the next step, after the network poll. Safe from any thread.
    void post(std::function<void()> fn);
    // Filled by the SDL back end; called first in each step.
    std::function<void()> inputPoll;
    // Network pollers (socket, HTTP) run second in each step, in registration order.
    [[nodiscard]] Connection addPoller(std::function<void()> poll);
    // Runs after the per-frame event of each active frame (the mediator map's sweep).
    Signal<> afterFrame;
    // Per-frame notice with the frame clock's seconds (also sent as "enterFrame" to nodes).
    Signal<double> frame;

    // --- life ---
    // Deactivation halts the frame clock, input and rendering; timers go on.
    void activate();
    void deactivate();
    bool active() const { return active_; }
    Signal<> activated;
    Signal<> deactivated;
    // Raised after a lost graphics context is rebuilt (never on the desktop).
    Signal<> contextRestored;
    // The frame-statistics overlay; a flag only on this platform.
    bool showStats = false;
    // Asks the loop to end (the desktop window closes).
    void requestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    // --- input from the back end ---
    // Touch at a pixel point of the screen.
    void touch(display::TouchPhase phase, display::Point pixels);
    // Returns true when a listener cancelled the key's default action.
    bool key(int keyCode);
    void textInput(const std::string& utf8);
    Signal<const std::string&> textEntered;
    // The control kit asks for the soft keyboard (SDL text input) on focus and off on blur.
    void setTextInputWanted(bool on);
    bool textInputWanted() const { return textInputWanted_; }
    Signal<bool> textInputWantedChanged;

private:
    struct Poller {
        std::uint64_t id;
        std::function<void()> fn;
    };
    void runPosted();

    RuntimeClock clock_;
    std::shared_ptr<display::Stage> stage_;
    std::unique_ptr<display::Juggler> juggler_;
    display::Renderer* renderer_ = nullptr;
    display::Painter painter_;
    display::FrameRecorder recorder_;
    bool drew_ = false;
    std::shared_ptr<std::vector<Poller>> pollers_ = std::make_shared<std::vector<Poller>>();
    std::uint64_t nextPoller_ = 0;
    std::mutex postMutex_;
    std::vector<std::function<void()>> posted_;
    bool active_ = true;
    bool resumed_ = false;
    bool quitRequested_ = false;
    bool textInputWanted_ = false;
};

}  // namespace platform::core
