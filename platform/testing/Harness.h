#pragma once
// A headless runtime on manual clocks for tests: time, touches through the real hit test, and
// queries over the display tree. Without a renderer set, frames are not drawn.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Runtime.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"

namespace platform::testing {

class Harness {
public:
    explicit Harness(int screenWidth = 960, int screenHeight = 640);
    ~Harness();

    core::Runtime& runtime() { return *runtime_; }
    display::Stage& stage() { return runtime_->stage(); }
    display::Juggler& juggler() { return runtime_->juggler(); }
    void setScreenSize(int w, int h);
    // A real renderer (e.g. the SDL one) for screenshots; nullptr stops drawing.
    void setRenderer(display::Renderer* renderer) { runtime_->setRenderer(renderer); }
    // Draws the current frame (no time passes) and reads it back; empty without a renderer.
    display::Bitmap capture();

    // --- time ---
    static constexpr double frameTime = 1.0 / 60;
    // Steps in frame-sized slices (the last one shorter).
    void advance(double seconds);
    void advanceFrames(int n);
    // Goes to the background for a while: only the runtime clock (timers) moves; then comes back.
    void background(double seconds);

    // --- touches, in stage units ---
    void press(display::Point p);
    void move(display::Point p);
    void release(display::Point p);
    // Press and release at the centre of the node's global bounds. False if the point reaches
    // another node than `node` or one beneath it.
    [[nodiscard]] bool tap(const display::Node& node);
    void drag(display::Point from, display::Point to, int steps = 5);
    [[nodiscard]] bool drag(const display::Node& node, display::Point to, int steps = 5);
    // Presses, holds for `seconds` (frames advancing), releases.
    [[nodiscard]] bool longPress(const display::Node& node, double seconds = 0.5);
    static display::Point centreOf(const display::Node& node);

    // --- the tree ---
    display::Node* find(std::string_view name) const;
    std::vector<display::Node*> findAll(std::string_view name) const;
    template <typename T>
    T* find(std::string_view name) const {
        return dynamic_cast<T*>(find(name));
    }
    // On stage, it and every ancestor visible, alpha product above zero.
    static bool shown(const display::Node* node);
    // A text field's text; empty for other nodes.
    static std::string text(const display::Node* node);
    // An image's texture name; empty for other nodes.
    static std::string textureName(const display::Node* node);
    display::Node* hitAt(display::Point p) { return stage().hitAt(p); }
    // One line per node, indented by depth.
    std::string dumpTree(const display::Node* from = nullptr) const;

private:
    std::unique_ptr<core::Runtime> runtime_;
};

}  // namespace platform::testing
