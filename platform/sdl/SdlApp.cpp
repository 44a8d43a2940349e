#include "platform/sdl/SdlApp.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>

#include "platform/core/Log.h"
#include "platform/display/TextField.h"

namespace platform::sdl {

using display::TouchPhase;

namespace {

// Keys the control kit and the app understand; everything else is ignored.
int keyCode(SDL_Keycode k) {
    switch (k) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return core::keys::Back;
        case SDLK_BACKSPACE: return core::keys::Backspace;
        case SDLK_TAB: return core::keys::Tab;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return core::keys::Enter;
        case SDLK_END: return core::keys::End;
        case SDLK_HOME: return core::keys::Home;
        case SDLK_LEFT: return core::keys::Left;
        case SDLK_UP: return core::keys::Up;
        case SDLK_RIGHT: return core::keys::Right;
        case SDLK_DOWN: return core::keys::Down;
        case SDLK_DELETE: return core::keys::Delete;
        default: return 0;
    }
}

}  // namespace

void SdlApp::WindowFree::operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }

SdlApp::SdlApp(core::Runtime& runtime, Options options)
    : runtime_(runtime), options_(std::move(options)), video_(options_.headless) {
    if (!video_.ok()) return;
    const Uint32 flags = options_.headless ? SDL_WINDOW_HIDDEN : (SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    window_.reset(SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   options_.width, options_.height, flags));
    if (!window_) {
        core::logError(std::string("window: cannot make the window: ") + SDL_GetError());
        return;
    }
    renderer_ = SdlRenderer::create(window_.get(), !options_.headless);
    if (!renderer_) return;
    text_ = std::make_shared<SdlTextRasterizer>();
    display::TextField::setTextRasterizer(text_);
    runtime_.setRenderer(renderer_.get());
    syncScreenSize();
    runtime_.inputPoll = [this] { pollEvents(); };
    // Text events only while a text input has the focus.
    SDL_StopTextInput();
    textWanted_ =
        runtime_.textInputWantedChanged.connect([](bool on) { on ? SDL_StartTextInput() : SDL_StopTextInput(); });
}

SdlApp::~SdlApp() {
    if (renderer_) {
        runtime_.inputPoll = nullptr;
        if (runtime_.renderer() == renderer_.get()) runtime_.setRenderer(nullptr);
        if (display::TextField::textRasterizer() == text_.get()) display::TextField::setTextRasterizer(nullptr);
    }
    renderer_.reset();  // before its window
}

void SdlApp::syncScreenSize() {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_->native(), &w, &h);
    if (w > 0 && h > 0) runtime_.setScreenSize(w, h);
}

display::Point SdlApp::toPixels(int x, int y) const {
    // Window points to drawable pixels (they differ on high-density screens).
    int ww = 0, wh = 0, pw = 0, ph = 0;
    SDL_GetWindowSize(window_.get(), &ww, &wh);
    SDL_GetRendererOutputSize(renderer_->native(), &pw, &ph);
    const float sx = ww > 0 ? float(pw) / float(ww) : 1.f, sy = wh > 0 ? float(ph) / float(wh) : 1.f;
    return {float(x) * sx, float(y) * sy};
}

void SdlApp::pollEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) handle(e);
}

void SdlApp::handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT: runtime_.requestQuit(); break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    syncScreenSize();
                    runtime_.invalidate();
                    break;
                case SDL_WINDOWEVENT_EXPOSED: runtime_.invalidate(); break;
                case SDL_WINDOWEVENT_MINIMIZED:
                case SDL_WINDOWEVENT_HIDDEN:
                    if (!minimised_) {
                        minimised_ = true;
                        if (runtime_.active()) runtime_.deactivate();
                    }
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_SHOWN:
                case SDL_WINDOWEVENT_MAXIMIZED:
                    if (minimised_) {
                        minimised_ = false;
                        if (!runtime_.active()) runtime_.activate();
                    }
                    break;
                default: break;
            }
            break;
        // The mouse and the first finger are the one touch; SDL's mouse copies of finger events are
        // left out so a tap is not seen twice.
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID && !fingerDown_) {
                mouseDown_ = true;
                runtime_.touch(TouchPhase::Began, toPixels(e.button.x, e.button.y));
            }
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which != SDL_TOUCH_MOUSEID && !fingerDown_)
                runtime_.touch(mouseDown_ ? TouchPhase::Moved : TouchPhase::Hover, toPixels(e.motion.x, e.motion.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID && mouseDown_) {
                mouseDown_ = false;
                runtime_.touch(TouchPhase::Ended, toPixels(e.button.x, e.button.y));
            }
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const bool down = e.type == SDL_FINGERDOWN;
            if (down && (fingerDown_ || mouseDown_)) break;  // multitouch is off
            if (!down && (!fingerDown_ || e.tfinger.fingerId != finger_)) break;
            int pw = 0, ph = 0;
            SDL_GetRendererOutputSize(renderer_->native(), &pw, &ph);
            const display::Point p{e.tfinger.x * float(pw), e.tfinger.y * float(ph)};
            if (down) {
                fingerDown_ = true;
                finger_ = e.tfinger.fingerId;
            }
            if (e.type == SDL_FINGERUP) fingerDown_ = false;
            runtime_.touch(down                     ? TouchPhase::Began
                           : e.type == SDL_FINGERUP ? TouchPhase::Ended
                                                    : TouchPhase::Moved,
                           p);
            break;
        }
        case SDL_KEYDOWN: {
            const int code = keyCode(e.key.keysym.sym);
            if (code == 0) break;
            const bool cancelled = runtime_.key(code);
            // The back key's own action, as on a phone: leave the app.
            if (code == core::keys::Back && !cancelled) runtime_.requestQuit();
            break;
        }
        case SDL_TEXTINPUT: runtime_.textInput(e.text.text); break;
        default: break;
    }
}

void SdlApp::frame(double seconds) {
    // A picture is read from the frame drawn in this step, never from a presented one.
    if (!pendingShot_.empty()) runtime_.invalidate();
    runtime_.step(seconds);
    if (!pendingShot_.empty() && runtime_.drewLastStep()) {
        writeScreenshot(pendingShot_);
        pendingShot_.clear();
    }
    // An unchanged frame was not drawn: the window keeps the picture it shows.
    if (runtime_.drewLastStep()) renderer_->present();
}

void SdlApp::screenshot(const std::string& path, bool now) {
    if (now) {
        // The back buffer holds nothing certain after a present: draw the frame again to read it.
        runtime_.invalidate();
        runtime_.step(0);
        writeScreenshot(path);
    } else {
        pendingShot_ = path;
        runtime_.invalidate();  // asked from inside a step (a timer), before its render
    }
}

bool SdlApp::writeScreenshot(const std::string& path) { return renderer_ && renderer_->savePng(path); }

int SdlApp::run() {
    if (!ok()) return 1;
    using clock = std::chrono::steady_clock;
    // A phone raises this itself when the app comes up.
    runtime_.activate();
    auto last = clock::now();
    constexpr double frameTime = 1.0 / 60;
    while (!runtime_.quitRequested()) {
        const auto now = clock::now();
        const double dt = std::min(std::chrono::duration<double>(now - last).count(), options_.maxStep);
        last = now;
        frame(dt);
        // Without vsync (software, or minimised) keep to about 60 steps a second.
        const double spent = std::chrono::duration<double>(clock::now() - now).count();
        if (spent < frameTime) SDL_Delay(static_cast<Uint32>((frameTime - spent) * 1000));
    }
    // A picture asked for in the last step, when that step had nothing to draw, is drawn now.
    if (!pendingShot_.empty()) {
        screenshot(pendingShot_, true);
        pendingShot_.clear();
    }
    return 0;
}

}  // namespace platform::sdl
