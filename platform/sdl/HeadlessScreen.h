#pragma once
// A virtual screen for tests and screenshots: a hidden window on SDL's offscreen driver with the
// software renderer, so pictures come out the same on every machine.
#include <memory>
#include <string>

#include "platform/display/Renderer.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/SdlTextRasterizer.h"
#include "platform/sdl/SdlVideo.h"

struct SDL_Window;

namespace platform::sdl {

class HeadlessScreen {
public:
    explicit HeadlessScreen(int width = 960, int height = 640);
    ~HeadlessScreen();
    HeadlessScreen(const HeadlessScreen&) = delete;
    HeadlessScreen& operator=(const HeadlessScreen&) = delete;

    bool ok() const { return renderer_ != nullptr; }
    int width() const { return width_; }
    int height() const { return height_; }
    // A new size makes a new renderer; pictures upload again on their next draw.
    void resize(int width, int height);

    SdlRenderer& renderer() { return *renderer_; }
    // TrueType text for text fields (TextField::setTextRasterizer).
    const std::shared_ptr<SdlTextRasterizer>& text() { return text_; }
    display::Bitmap pixels() { return renderer_->readPixels(); }
    // Writes the screen as drawn so far; false (logged) when it cannot.
    bool savePng(const std::string& path);

private:
    struct WindowFree {
        void operator()(SDL_Window* w) const;
    };
    SdlVideo video_;
    std::unique_ptr<SDL_Window, WindowFree> window_;
    std::unique_ptr<SdlRenderer> renderer_;
    std::shared_ptr<SdlTextRasterizer> text_ = std::make_shared<SdlTextRasterizer>();
    int width_, height_;
};

}  // namespace platform::sdl
