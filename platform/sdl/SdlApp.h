#pragma once
// The desktop shell around a Runtime: a resizable window with the stage fitted and black bands,
// SDL input turned into the runtime's one touch, keys and text, minimise and restore as
// deactivate and activate, and the loop. Headless, it runs on SDL's offscreen driver with the
// software renderer.
#include <memory>
#include <string>

#include "platform/core/Runtime.h"
#include "platform/core/Signal.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/SdlTextRasterizer.h"
#include "platform/sdl/SdlVideo.h"

struct SDL_Window;
union SDL_Event;

namespace platform::sdl {

class SdlApp {
public:
    struct Options {
        std::string title = "Kestrova";
        int width = 960;
        int height = 640;
        bool headless = false;
        // Longest step the loop hands the runtime after a stall, in seconds.
        double maxStep = 0.25;
    };

    SdlApp(core::Runtime& runtime, Options options);
    ~SdlApp();
    SdlApp(const SdlApp&) = delete;
    SdlApp& operator=(const SdlApp&) = delete;

    bool ok() const { return renderer_ != nullptr; }
    SdlRenderer& renderer() { return *renderer_; }

    // Runs until SDL_QUIT or Runtime::requestQuit; raises one activation first. Returns 0.
    int run();
    // One pass of the loop: events, Runtime::step(seconds), a pending screenshot, present.
    void frame(double seconds);
    // Writes the next drawn frame as PNG (or the current screen when called with now = true).
    void screenshot(const std::string& path, bool now = false);
    // Translates one SDL event (exposed so tests can feed synthetic ones).
    void handle(const SDL_Event& event);

private:
    struct WindowFree {
        void operator()(SDL_Window* w) const;
    };
    void pollEvents();
    void syncScreenSize();
    bool writeScreenshot(const std::string& path);
    display::Point toPixels(int windowX, int windowY) const;

    core::Runtime& runtime_;
    Options options_;
    SdlVideo video_;
    std::unique_ptr<SDL_Window, WindowFree> window_;
    std::unique_ptr<SdlRenderer> renderer_;
    std::shared_ptr<SdlTextRasterizer> text_;
    core::Connection textWanted_;
    std::string pendingShot_;
    bool mouseDown_ = false;
    bool fingerDown_ = false;
    std::int64_t finger_ = 0;
    bool minimised_ = false;
};

}  // namespace platform::sdl
