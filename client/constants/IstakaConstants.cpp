/*
 * Scales the rack's design lengths and turns slot indices into positions; forScale fills the
 * scaled lengths before it cuts the whole-number bounds that slotPosition reads.
 */
#include "constants/IstakaConstants.h"

#include <cmath>

namespace okey {

IstakaConstants IstakaConstants::forScale(float scaleFactor) {
    // Written as a negation so that NaN, like zero and negative scales, also falls back to 1.
    if (!(scaleFactor > 0)) scaleFactor = 1;
    IstakaConstants c;
    c.TILE_WIDTH = DESIGN_TILE_WIDTH / scaleFactor;
    c.TILE_HEIGHT = DESIGN_TILE_HEIGHT / scaleFactor;
    c.GAP_BETWEEN_TILES = DESIGN_GAP_BETWEEN_TILES / scaleFactor;
    const auto& d = DESIGN_BOUNDING_RECT;
    c.BOUNDING_RECT = {d.x / scaleFactor, d.y / scaleFactor, d.width / scaleFactor, d.height / scaleFactor};
    const auto& r = c.BOUNDING_RECT;
    c.left = static_cast<int>(r.x);
    c.right = static_cast<int>(r.x + r.width);
    c.upper = static_cast<int>(r.y);
    c.bottom = static_cast<int>(c.upper + r.height);
    c.middle = static_cast<int>(c.bottom - c.TILE_HEIGHT);
    // The quotient is how many tiles with their gaps fit, and one more column is added: at scale
    // 2, (432 + 1) / 37 is 11.7, which gives 12.
    c.columns = static_cast<int>((r.width + c.GAP_BETWEEN_TILES) / c.pitch() + 1);
    return c;
}

// A row other than BOTTOM_ROW_INDEX gets the upper edge. At scale 1, column 1 starts at 26 + 74 =
// 100.
platform::display::Point IstakaConstants::slotPosition(int row, int col) const {
    const float x = std::floor(static_cast<float>(left) + static_cast<float>(col) * pitch());
    const float y = static_cast<float>(row == BOTTOM_ROW_INDEX ? middle : upper);
    return {x, y};
}

}  // namespace okey
