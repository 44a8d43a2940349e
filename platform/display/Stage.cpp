/*
 * Fits the stage into the screen, routes touches to nodes and passes frame events down the tree.
 * Stage and screen positions are tied by one scale and two offsets, which setScreenSize computes
 * and the visible edges are derived from. A press picks its target by hit test and later phases
 * reuse it, while hovering tests afresh each time. Targets are held weakly between calls, so the
 * stage does not keep a removed node alive.
 */
#include "platform/display/Stage.h"

#include <algorithm>

namespace platform::display {

Stage::Stage(float width, float height) : width_(width), height_(height), top_(std::make_shared<Sprite>()) {
    top_->name = "top";
    addChild(top_);
    setScreenSize(static_cast<int>(width * 2), static_cast<int>(height * 2));
}

Stage::~Stage() = default;

void Stage::setScreenSize(int w, int h) {
    // At least one pixel each way keeps the scale above zero for the divisions by it. For 480 x
    // 320 on 1136 x 640 the scale is min(2.37, 2) = 2 and offsetX is 88, so the left edge lies at
    // -44.
    screenW_ = std::max(1, w);
    screenH_ = std::max(1, h);
    ppu_ = std::min(screenW_ / width_, screenH_ / height_);
    offsetX_ = (screenW_ - width_ * ppu_) / 2;
    offsetY_ = (screenH_ - height_ * ppu_) / 2;
}

Rect Stage::visibleRect() const {
    return {screenLeft(), screenTop(), screenRight() - screenLeft(), screenBottom() - screenTop()};
}

Rect Stage::boundsIn(const Matrix& toSpace) const { return toSpace.mapRect(visibleRect()); }

Node* Stage::hitTest(Point local) {
    if (!visible || !touchable) return nullptr;
    // The stage itself catches touches on the whole screen that reach nothing else.
    if (Node* hit = Sprite::hitTest(local)) return hit;
    return visibleRect().contains(local) ? this : nullptr;
}

Node* Stage::hitAt(Point p) { return hitTest(p); }

void Stage::touch(TouchPhase phase, Point p) {
    Touch t;
    t.phase = phase;
    t.global = p;
    t.previousGlobal = (phase == TouchPhase::Began || phase == TouchPhase::Hover) ? p : lastTouch_;
    NodePtr target;
    switch (phase) {
        case TouchPhase::Began:
            if (touching_) return;  // one touch at a time
            if (Node* hit = hitTest(p)) target = hit->shared_from_this();
            touching_ = true;
            touchTarget_ = target;
            break;
        case TouchPhase::Moved:
        case TouchPhase::Ended:
            if (!touching_) return;
            // Null if the target has died; the touch still ends properly, but nobody is told.
            target = touchTarget_.lock();
            if (phase == TouchPhase::Ended) {
                touching_ = false;
                touchTarget_.reset();
            }
            break;
        case TouchPhase::Hover:
            if (touching_) return;
            if (Node* hit = hitTest(p)) target = hit->shared_from_this();
            break;
    }
    lastTouch_ = p;
    t.target = target.get();
    if (phase == TouchPhase::Hover || phase == TouchPhase::Began) {
        auto left = hoverTarget_.lock();
        // A press also clears the hover, so the node hovered before hears that it was left unless
        // it is the one pressed.
        hoverTarget_ = phase == TouchPhase::Hover ? target : nullptr;
        if (left && left != target) {
            TouchEvent out{t};
            left->dispatch(out);
        }
    }
    if (!target) return;
    TouchEvent e{t};
    target->dispatch(e);
}

namespace {
void sendFrame(Node& node, FrameEvent& e) {
    if (node.hasListener(events::EnterFrame)) {
        // A fresh event for each listening node, so nothing one dispatch leaves in it reaches the
        // next.
        FrameEvent own{e.passedTime};
        node.dispatch(own);
    }
    if (auto* s = node.asSprite()) {
        // Index walk: listeners may add or remove children.
        for (int i = 0; i < s->numChildren(); ++i)
            if (NodePtr c = s->childPtrAt(i)) sendFrame(*c, e);
    }
}
}  // namespace

void Stage::dispatchEnterFrame(double seconds) {
    FrameEvent e{seconds};
    sendFrame(*this, e);
}

}  // namespace platform::display
