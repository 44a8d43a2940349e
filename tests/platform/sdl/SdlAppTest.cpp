/*
 * Feeds hand-made SDL events to a headless application and checks what comes out at the runtime
 * and the stage: touches, key events, activation, typed text and quit requests. Most tests pass
 * events straight to handle(), which keeps their order exact and needs no event queue; the last
 * one pushes a quit event and lets run() find it. Positions enter as window pixels or window
 * fractions and are checked in stage units, two pixels to a unit at the default 960 by 640.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>
#include <vector>

#include "platform/core/Runtime.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "platform/display/Touch.h"
#include "platform/sdl/SdlApp.h"

namespace {

using namespace platform;
using display::TouchPhase;

// Motion and button data are separate members of SDL's event union, so the type decides which one
// is filled. A `which` of SDL_TOUCH_MOUSEID marks a mouse event that SDL made from a finger.
SDL_Event mouse(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x;
        e.motion.y = y;
        e.motion.which = which;
    } else {
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
        e.button.which = which;
    }
    return e;
}

// SDL gives finger positions as fractions of the window, not pixels: x = 0.25 on a 960 px window
// is pixel 240, or stage unit 120.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

SDL_Event window(Uint8 event) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = event;
    return e;
}

SDL_Event key(SDL_Keycode k) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = k;
    return e;
}

// The runtime is declared before the app because the app is built from it. Members are destroyed
// in reverse order, so the runtime also outlasts the app.
struct App {
    core::Runtime runtime;
    sdl::SdlApp app;
    explicit App(int w = 960, int h = 640)
        : app(runtime, {.title = "test", .width = w, .height = h, .headless = true}) {}
};

TEST(SdlApp, FitsTheStageWithBlackBands) {
    // The height sets the scale: 640 / 320 = 2, less than 1136 / 480. The stage then takes 960 px
    // and leaves 176, which is 88 px or 44 units a side, so the screen runs from -44 to 480 + 44 =
    // 524.
    App a(1136, 640);
    ASSERT_TRUE(a.app.ok());
    auto& stage = a.runtime.stage();
    EXPECT_EQ(stage.screenWidth(), 1136);
    EXPECT_FLOAT_EQ(stage.screenLeft(), -44.f);
    EXPECT_FLOAT_EQ(stage.screenRight(), 524.f);
    stage.addChild(std::make_shared<display::Quad>(480, 320, display::Color::rgb(0xFF0000)));
    a.app.frame(1.0 / 60);
    const auto px = a.app.renderer().readPixels();
    ASSERT_EQ(px.width, 1136);
    const auto at = [&](int x, int y) {
        const auto* p = px.pixel(x, y);
        return std::array<int, 3>{p[0], p[1], p[2]};
    };
    EXPECT_EQ(at(40, 300), (std::array<int, 3>{0, 0, 0})) << "left band";
    EXPECT_EQ(at(1100, 300), (std::array<int, 3>{0, 0, 0})) << "right band";
    // The stage covers columns 88 to 88 + 960 - 1 = 1047, so these two probes catch a shift of a
    // single pixel.
    EXPECT_EQ(at(88, 300), (std::array<int, 3>{255, 0, 0})) << "first stage column";
    EXPECT_EQ(at(1047, 300), (std::array<int, 3>{255, 0, 0})) << "last stage column";
}

TEST(SdlApp, MouseAndTheFirstFingerAreTheOneTouch) {
    App a;
    ASSERT_TRUE(a.app.ok());
    auto quad = std::make_shared<display::Quad>(480, 320);
    a.runtime.stage().addChild(quad);
    std::vector<std::pair<TouchPhase, display::Point>> seen;
    auto c = quad->connect(display::events::Touch, [&](core::DispatchEvent& e) {
        const auto& t = static_cast<display::TouchEvent&>(e).touch();
        seen.emplace_back(t.phase, t.global);
    });
    // Motion with no button held arrives as a hover; the same event type after the press arrives
    // as a move.
    a.app.handle(mouse(SDL_MOUSEMOTION, 20, 20));
    a.app.handle(mouse(SDL_MOUSEBUTTONDOWN, 100, 60));
    a.app.handle(mouse(SDL_MOUSEMOTION, 120, 80));
    a.app.handle(finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f));  // a finger while the mouse is down: ignored
    a.app.handle(mouse(SDL_MOUSEBUTTONUP, 140, 100));
    a.app.handle(mouse(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_TOUCH_MOUSEID));  // SDL's copy of a finger
    // Six events give four touches, since the finger and the copied press add none. This is an
    // ASSERT because the indexing below needs the four entries.
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[0].first, TouchPhase::Hover);
    EXPECT_EQ(seen[1], std::make_pair(TouchPhase::Began, display::Point{50, 30}));  // 2 px per unit
    EXPECT_EQ(seen[2], std::make_pair(TouchPhase::Moved, display::Point{60, 40}));
    EXPECT_EQ(seen[3], std::make_pair(TouchPhase::Ended, display::Point{70, 50}));

    seen.clear();
    // The mouse was released above, so a finger may now own the touch. It starts at 0.25 * 960 / 2
    // = 120 and 0.5 * 640 / 2 = 160 units.
    a.app.handle(finger(SDL_FINGERDOWN, 1, 0.25f, 0.5f));
    a.app.handle(finger(SDL_FINGERDOWN, 2, 0.75f, 0.5f));  // a second finger: multitouch is off
    a.app.handle(finger(SDL_FINGERMOTION, 2, 0.8f, 0.5f));
    a.app.handle(finger(SDL_FINGERMOTION, 1, 0.5f, 0.5f));
    // Lifting the second finger must not end the first one's touch; the end comes with finger 1,
    // at its own last position.
    a.app.handle(finger(SDL_FINGERUP, 2, 0.8f, 0.5f));
    a.app.handle(finger(SDL_FINGERUP, 1, 0.5f, 0.25f));
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0], std::make_pair(TouchPhase::Began, display::Point{120, 160}));
    EXPECT_EQ(seen[1], std::make_pair(TouchPhase::Moved, display::Point{240, 160}));
    EXPECT_EQ(seen[2], std::make_pair(TouchPhase::Ended, display::Point{240, 80}));
}

TEST(SdlApp, EscapeIsTheBackKeyAndItsDefaultActionCanBeCancelled) {
    App a;
    ASSERT_TRUE(a.app.ok());
    std::vector<int> keys;
    // The handler captures this flag by reference, so changing it later alters the handler that is
    // already connected.
    bool cancel = true;
    auto c = a.runtime.stage().connect("keyDown", [&](core::DispatchEvent& e) {
        keys.push_back(static_cast<core::KeyEvent&>(e).keyCode);
        if (cancel) e.preventDefault();
    });
    a.app.handle(key(SDLK_ESCAPE));
    a.app.handle(key(SDLK_AC_BACK));
    a.app.handle(key(SDLK_a));  // not a key the app knows
    EXPECT_EQ(keys, (std::vector<int>{core::keys::Back, core::keys::Back}));
    EXPECT_FALSE(a.runtime.quitRequested()) << "cancelled";
    cancel = false;
    a.app.handle(key(SDLK_ESCAPE));
    EXPECT_TRUE(a.runtime.quitRequested()) << "the default action leaves";

    // A fresh App is needed because the first runtime already has its quit request set.
    App b;
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    b.app.handle(quit);
    EXPECT_TRUE(b.runtime.quitRequested());
}

TEST(SdlApp, MinimiseDeactivatesRestoreActivatesAndTextArrives) {
    App a;
    ASSERT_TRUE(a.app.ok());
    std::vector<std::string> life;
    auto c1 = a.runtime.activated.connect([&] { life.push_back("activated"); });
    auto c2 = a.runtime.deactivated.connect([&] { life.push_back("deactivated"); });
    // Minimised and hidden both mean away, restored and shown both mean back. Each pair must raise
    // a single signal, so four events give two entries.
    a.app.handle(window(SDL_WINDOWEVENT_MINIMIZED));
    a.app.handle(window(SDL_WINDOWEVENT_HIDDEN));  // still away: once
    EXPECT_FALSE(a.runtime.active());
    a.app.handle(window(SDL_WINDOWEVENT_RESTORED));
    a.app.handle(window(SDL_WINDOWEVENT_SHOWN));
    EXPECT_TRUE(a.runtime.active());
    EXPECT_EQ(life, (std::vector<std::string>{"deactivated", "activated"}));

    std::string typed;
    auto c3 = a.runtime.textEntered.connect([&](const std::string& s) { typed += s; });
    SDL_Event t{};
    t.type = SDL_TEXTINPUT;
    // The event holds its text in a fixed array, so the copy is bounded by the array's size. The
    // two letters take four UTF-8 bytes plus the terminator.
    SDL_strlcpy(t.text.text, "ğü", sizeof t.text.text);
    a.app.handle(t);
    EXPECT_EQ(typed, "ğü");
    // The request is made on the runtime and checked in SDL, which proves that the app passes it
    // on.
    a.runtime.setTextInputWanted(true);
    EXPECT_TRUE(SDL_IsTextInputActive());
    a.runtime.setTextInputWanted(false);
    EXPECT_FALSE(SDL_IsTextInputActive());
}

TEST(SdlApp, RunRaisesOneActivationAndEndsOnQuit) {
    App a;
    ASSERT_TRUE(a.app.ok());
    int activations = 0, frames = 0;
    auto c1 = a.runtime.activated.connect([&] { ++activations; });
    auto c2 = a.runtime.frame.connect([&](double dt) {
        EXPECT_LE(dt, 0.25);
        // The test for exactly 3 pushes a single quit event. It goes into SDL's queue because
        // run() is in control here and reads events from there.
        if (++frames == 3) {
            SDL_Event quit{};
            quit.type = SDL_QUIT;
            SDL_PushEvent(&quit);
        }
    });
    EXPECT_EQ(a.app.run(), 0);
    EXPECT_EQ(activations, 1);
    EXPECT_GE(frames, 4);  // the quit event is read at the next step
}

}  // namespace
