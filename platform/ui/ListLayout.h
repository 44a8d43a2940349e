#pragma once
// Where a list puts its items. Items share one cell size; the layout is pure arithmetic so the
// list can place only what its viewport shows.
#include <cstddef>
#include <utility>

#include "platform/display/Geometry.h"

namespace platform::ui {

struct ListLayout {
    enum class Kind {
        Vertical,      // one column, top to bottom
        Horizontal,    // one row, left to right
        TiledColumns,  // columns filled top to bottom, then the next column to the right
    };
    Kind kind = Kind::Vertical;
    float gap = 0;
    float paddingTop = 0, paddingRight = 0, paddingBottom = 0, paddingLeft = 0;
    int rowsPerColumn = 0;  // TiledColumns: 0 fits as many rows as the viewport's height holds
    float itemWidth = 0;    // 0: the first renderer's own size
    float itemHeight = 0;
    bool justify = false;  // Vertical: items as wide as the viewport; Horizontal: as high

    // Rows per column for a viewport of this height.
    int rows(float viewportHeight, float cellHeight) const;
    display::Rect cell(std::size_t index, display::Point cellSize, display::Point viewport) const;
    display::Point contentSize(std::size_t count, display::Point cellSize, display::Point viewport) const;
    // Half-open range of the items that meet the rectangle `view` (in content coordinates).
    std::pair<std::size_t, std::size_t> visibleRange(std::size_t count, display::Point cellSize,
                                                     display::Point viewport, const display::Rect& view) const;
};

}  // namespace platform::ui
