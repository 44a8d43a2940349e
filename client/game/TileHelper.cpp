#include "game/TileHelper.h"

namespace okey {

void TileHelper::init(float scaleFactor) {
    if (!(scaleFactor > 0)) scaleFactor = 1;
    WIDTH = 72 / scaleFactor;
    HEIGHT = 90 / scaleFactor;
    WIDTH_DIV_2 = WIDTH / 2;
    HEIGHT_DIV_2 = HEIGHT / 2;
}

}  // namespace okey
