/*
 * Turns an item count, a cell size and a viewport into positions, keeping no state beyond the
 * layout's settings. cell places one item in content coordinates, before any scrolling;
 * contentSize measures them all together; visibleRange goes the other way, from a scrolled view
 * back to indices. They must agree on padding, gap and rows, or items would be placed outside the
 * range reported for them.
 */
#include "platform/ui/ListLayout.h"

#include <algorithm>
#include <cmath>

namespace platform::ui {

int ListLayout::rows(float viewportHeight, float cellHeight) const {
    if (kind != Kind::TiledColumns) return 1;
    if (rowsPerColumn > 0) return rowsPerColumn;
    // One gap is added because n cells have only n - 1 gaps. A height of 200 without padding, with
    // cells of 45 and a gap of 5, gives 205 / 50, so 4 rows taking 195. The result is at least 1,
    // since callers divide by it.
    const float avail = viewportHeight - paddingTop - paddingBottom + gap;
    const float step = cellHeight + gap;
    return step > 0 ? std::max(1, int(std::floor(avail / step))) : 1;
}

display::Rect ListLayout::cell(std::size_t index, display::Point size, display::Point viewport) const {
    const float i = float(index);
    switch (kind) {
        case Kind::Vertical: {
            const float w = justify ? std::max(0.f, viewport.x - paddingLeft - paddingRight) : size.x;
            return {paddingLeft, paddingTop + i * (size.y + gap), w, size.y};
        }
        case Kind::Horizontal: {
            const float h = justify ? std::max(0.f, viewport.y - paddingTop - paddingBottom) : size.y;
            return {paddingLeft + i * (size.x + gap), paddingTop, size.x, h};
        }
        case Kind::TiledColumns: {
            const auto r = std::size_t(rows(viewport.y, size.y));
            // Filled column by column: whole columns before this one, then its place in its own.
            const std::size_t column = index / r, place = index % r;
            // With 3 rows, item 7 lands in column 2, row 1, both counted from 0.
            const float col = float(column), row = float(place);
            return {paddingLeft + col * (size.x + gap), paddingTop + row * (size.y + gap), size.x, size.y};
        }
    }
    return {};
}

display::Point ListLayout::contentSize(std::size_t count, display::Point size, display::Point viewport) const {
    const float n = float(count);
    const float padW = paddingLeft + paddingRight, padH = paddingTop + paddingBottom;
    // No items give 0 here, not minus one gap.
    auto span = [&](float items, float extent) { return items > 0 ? items * extent + (items - 1) * gap : 0.f; };
    switch (kind) {
        case Kind::Vertical: return {justify ? viewport.x : size.x + padW, span(n, size.y) + padH};
        case Kind::Horizontal: return {span(n, size.x) + padW, justify ? viewport.y : size.y + padH};
        case Kind::TiledColumns: {
            const auto r = std::size_t(rows(viewport.y, size.y));
            // Rounds up, so a part-filled column counts: 7 items in 3 rows need 3 columns.
            const std::size_t columns = (count + r - 1) / r;
            const float cols = float(columns);
            return {span(cols, size.x) + padW, span(float(std::min(count, r)), size.y) + padH};
        }
    }
    return {};
}

std::pair<std::size_t, std::size_t> ListLayout::visibleRange(std::size_t count, display::Point size,
                                                             display::Point viewport, const display::Rect& view) const {
    if (count == 0) return {0, 0};
    // Along the scrolling axis: the first and last line (row or column) that meets the view.
    const bool alongX = kind != Kind::Vertical;
    const float start = alongX ? view.x - paddingLeft : view.y - paddingTop;
    const float extent = alongX ? view.width : view.height;
    const float step = (alongX ? size.x : size.y) + gap;
    // Cells that don't advance can't be found by dividing, so every item is reported.
    if (step <= 0) return {0, count};
    const std::size_t perLine = kind == Kind::TiledColumns ? std::size_t(rows(viewport.y, size.y)) : 1;
    const std::size_t lines = (count + perLine - 1) / perLine;
    const auto first = std::size_t(std::clamp(std::floor(start / step), 0.f, float(lines)));
    const auto last = std::size_t(std::clamp(std::ceil((start + extent) / step), 0.f, float(lines)));
    return {std::min(count, first * perLine), std::min(count, last * perLine)};
}

}  // namespace platform::ui
