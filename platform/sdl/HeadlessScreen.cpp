/*
 * Builds a hidden window with a renderer on it, anew at each resize. If video or the window fails,
 * renderer_ stays null and savePng answers false.
 */
#include "platform/sdl/HeadlessScreen.h"

#include <SDL.h>

#include "platform/core/Log.h"

namespace platform::sdl {

void HeadlessScreen::WindowFree::operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }

HeadlessScreen::HeadlessScreen(int width, int height) : video_(true), width_(width), height_(height) {
    if (video_.ok()) resize(width, height);
}

HeadlessScreen::~HeadlessScreen() {
    renderer_.reset();  // before its window
}

void HeadlessScreen::resize(int width, int height) {
    width_ = width;
    height_ = height;
    // The new window is made before reset destroys the old one; the old renderer must be gone by
    // then.
    renderer_.reset();
    window_.reset(SDL_CreateWindow("headless", 0, 0, width, height, SDL_WINDOW_HIDDEN));
    if (!window_) {
        core::logError(std::string("headless: cannot make a window: ") + SDL_GetError());
        return;
    }
    renderer_ = SdlRenderer::create(window_.get(), false);
}

bool HeadlessScreen::savePng(const std::string& path) { return renderer_ && renderer_->savePng(path); }

}  // namespace platform::sdl
