#pragma once
// A coloured rectangle, optionally with a colour per corner.
#include <array>

#include "platform/display/Node.h"

namespace platform::display {

class Quad : public Node {
public:
    Quad(float width, float height, Color color = Color::rgb(0xFFFFFF));

    void setColor(Color c) { colors_.fill(c); }
    Color color() const { return colors_[0]; }
    // Corners: 0 top left, 1 top right, 2 bottom left, 3 bottom right.
    void setVertexColor(int corner, Color c) { colors_.at(static_cast<std::size_t>(corner)) = c; }
    Color vertexColor(int corner) const { return colors_.at(static_cast<std::size_t>(corner)); }

    // The unscaled size.
    float quadWidth() const { return w_; }
    float quadHeight() const { return h_; }
    void setQuadSize(float w, float h) {
        w_ = w;
        h_ = h;
    }

    Rect localBounds() const override { return {0, 0, w_, h_}; }
    void draw(Painter& painter) const override;
    std::string_view kind() const override { return "Quad"; }

protected:
    float w_, h_;
    std::array<Color, 4> colors_;
};

}  // namespace platform::display
