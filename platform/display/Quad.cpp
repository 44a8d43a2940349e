#include "platform/display/Quad.h"

#include "platform/display/Painter.h"

namespace platform::display {

// Listed rather than filled: GCC 12 at -O3 misreads fill() over the colour bytes as an overflow.
Quad::Quad(float width, float height, Color color) : w_(width), h_(height), colors_{color, color, color, color} {}

void Quad::draw(Painter& painter) const { painter.quad(nullptr, localBounds(), {0, 0, 1, 1}, colors_.data(), false); }

}  // namespace platform::display
