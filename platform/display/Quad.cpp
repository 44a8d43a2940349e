#include "platform/display/Quad.h"

#include "platform/display/Painter.h"

namespace platform::display {

Quad::Quad(float width, float height, Color color) : w_(width), h_(height) { colors_.fill(color); }

void Quad::draw(Painter& painter) const {
    painter.quad(nullptr, localBounds(), {0, 0, 1, 1}, colors_.data(), false);
}

}  // namespace platform::display
