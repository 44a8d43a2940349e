/*
 * Measures the layer as its fixed area, widened by children reaching past it.
 */
#include "game/DragLayer.h"

namespace okey {

platform::display::Rect DragLayer::boundsIn(const platform::display::Matrix& toSpace) const {
    const auto area = toSpace.mapRect(area_);
    // Both rectangles are in toSpace coordinates here.
    return numChildren() == 0 ? area : area.united(Sprite::boundsIn(toSpace));
}

}  // namespace okey
