#pragma once
// Rack geometry. Design lengths (960 x 640) are divided by the scale factor; the derived bounds
// are whole numbers, as the drop arithmetic expects.
#include "platform/display/Geometry.h"

namespace okey {

struct IstakaConstants {
    static constexpr int TOP_ROW_INDEX = 0;
    static constexpr int BOTTOM_ROW_INDEX = 1;
    static constexpr int NOT_FOUND_INDEX = -1;
    static constexpr int ROWS = 2;
    static constexpr int COLUMNS = 12;

    static constexpr float DESIGN_TILE_WIDTH = 72;
    static constexpr float DESIGN_TILE_HEIGHT = 90;
    static constexpr float DESIGN_GAP_BETWEEN_TILES = 2;
    static constexpr platform::display::Rect DESIGN_BOUNDING_RECT{26, 2, 864, 184};

    float TILE_WIDTH = DESIGN_TILE_WIDTH;
    float TILE_HEIGHT = DESIGN_TILE_HEIGHT;
    float GAP_BETWEEN_TILES = DESIGN_GAP_BETWEEN_TILES;
    platform::display::Rect BOUNDING_RECT = DESIGN_BOUNDING_RECT;

    // Derived once, fractions cut off.
    int left = 26, right = 890, upper = 2, bottom = 186, middle = 96, columns = 12;

    float pitch() const { return TILE_WIDTH + GAP_BETWEEN_TILES; }
    // Top-left corner of a slot in the rack's own coordinates.
    platform::display::Point slotPosition(int row, int col) const;

    static IstakaConstants forScale(float scaleFactor);
};

}  // namespace okey
