/*
 * Divides the 72 by 90 design size by the scale factor, so factor 2 gives 36 by 45.
 */
#include "game/TileHelper.h"

#include "constants/AppConstants.h"

namespace okey {

void TileHelper::init() {
    const float scaleFactor = AppConstants::SCALE_FACTOR > 0 ? static_cast<float>(AppConstants::SCALE_FACTOR) : 1.f;
    WIDTH = 72 / scaleFactor;
    HEIGHT = 90 / scaleFactor;
    WIDTH_DIV_2 = WIDTH / 2;
    HEIGHT_DIV_2 = HEIGHT / 2;
}

}  // namespace okey
