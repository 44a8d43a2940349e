#pragma once
// The root of the display: a 480 x 320 stage fitted into the screen keeping its aspect, centred,
// with bands on two sides. The visible screen edges are given in stage units.
#include <memory>

#include "platform/display/Sprite.h"
#include "platform/display/Touch.h"

namespace platform::display {

class Stage : public Sprite {
public:
    Stage(float width = 480, float height = 320);
    ~Stage() override;

    float stageWidth() const { return width_; }
    float stageHeight() const { return height_; }

    void setScreenSize(int pixelsWide, int pixelsHigh);
    int screenWidth() const { return screenW_; }
    int screenHeight() const { return screenH_; }
    float pixelsPerUnit() const { return ppu_; }
    // 1 when the fitted stage is narrower than 480 pixels, else 2 (which asset set to load).
    int scaleFactor() const { return width_ * ppu_ < 480.f ? 1 : 2; }
    // Left, top, width and height of the visible screen in stage units (reaches into the bands).
    Rect visibleRect() const;
    float screenLeft() const { return -offsetX_ / ppu_; }
    float screenTop() const { return -offsetY_ / ppu_; }
    float screenRight() const { return width_ + offsetX_ / ppu_; }
    float screenBottom() const { return height_ + offsetY_ / ppu_; }
    Point pixelsToStage(Point px) const { return {(px.x - offsetX_) / ppu_, (px.y - offsetY_) / ppu_}; }
    // Stage units to target pixels.
    Matrix stageToPixels() const { return {ppu_, 0, 0, ppu_, offsetX_, offsetY_}; }

    // The full-screen layer's top container (first child of the stage).
    Sprite& top() { return *top_; }

    Color color = Color::rgb(0x000000);

    // Touch input in stage units; one touch at a time. When the hover moves to another node, the
    // node it left hears a hover whose target is elsewhere (so getTouch finds nothing there).
    void touch(TouchPhase phase, Point stagePoint);
    // Whether a touch is down, and its fixed target.
    bool touching() const { return touching_; }
    // Which node a touch at this point would reach.
    Node* hitAt(Point stagePoint);

    // Sends the per-frame event to every node on stage that listens, in tree order.
    void dispatchEnterFrame(double seconds);

    Rect boundsIn(const Matrix& toSpace) const override;
    Node* hitTest(Point local) override;
    std::string_view kind() const override { return "Stage"; }

private:
    float width_, height_;
    int screenW_ = 0, screenH_ = 0;
    float ppu_ = 1, offsetX_ = 0, offsetY_ = 0;
    std::shared_ptr<Sprite> top_;
    bool touching_ = false;
    std::weak_ptr<Node> touchTarget_;
    std::weak_ptr<Node> hoverTarget_;
    Point lastTouch_;
};

}  // namespace platform::display
