#pragma once
// The layer that carries the tile under the player's finger: as big as the area it is given
// (the visible screen's width, the table's height) whether or not a tile lies on it. The area
// only sizes the layer; touches still go to the tile alone.
#include "platform/display/Sprite.h"

namespace okey {

class DragLayer : public platform::display::Sprite {
public:
    DragLayer(float width, float height) : area_{0, 0, width, height} {}

    platform::display::Rect boundsIn(const platform::display::Matrix& toSpace) const override;
    std::string_view kind() const override { return "DragLayer"; }

private:
    platform::display::Rect area_;
};

}  // namespace okey
