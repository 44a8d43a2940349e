/*
 * Draws a texture as a grid of three by three pieces. Corners keep their scaled size, edge pieces
 * stretch along one axis and the centre along both. Columns and rows are sized separately, then
 * paired up in the draw loop.
 */
#include "platform/display/Scale9Image.h"

#include <algorithm>

#include "platform/display/Painter.h"

namespace platform::display {

Scale9Image::Scale9Image(TexturePtr texture, Rect grid, float textureScale)
    : texture_(std::move(texture)),
      grid_(grid),
      scale_(textureScale > 0 ? textureScale : 1),
      w_(texture_ ? texture_->width() * scale_ : 0),
      h_(texture_ ? texture_->height() * scale_ : 0) {}

namespace {
// Splits a length into fixed start, stretched middle and fixed end, shrinking the fixed parts
// evenly when the target is smaller than they are.
void split(float total, float first, float last, float out[3]) {
    // With a total of 30, ends of 20 and 40 are halved to 10 and 20 and the middle gets 0.
    if (first + last > total && first + last > 0) {
        const float k = total / (first + last);
        first *= k;
        last *= k;
    }
    out[0] = first;
    out[1] = std::max(0.f, total - first - last);
    out[2] = last;
}
}  // namespace

void Scale9Image::draw(Painter& painter) const {
    if (!texture_) return;
    const float tw = texture_->width(), th = texture_->height();
    // The last entry is whatever lies beyond the grid, so a grid reaching the edge leaves it at
    // zero.
    const float srcX[3] = {grid_.x, grid_.width, tw - grid_.right()};
    const float srcY[3] = {grid_.y, grid_.height, th - grid_.bottom()};
    float dstX[3], dstY[3];
    split(w_, srcX[0] * scale_, srcX[2] * scale_, dstX);
    split(h_, srcY[0] * scale_, srcY[2] * scale_, dstY);
    const Rect region = texture_->region();
    const float ps = texture_->scale();  // pixels per texture unit
    float sy = 0, dy = 0;
    for (int r = 0; r < 3; ++r) {
        float sx = 0, dx = 0;
        for (int c = 0; c < 3; ++c) {
            // Pieces with no source or target area are skipped, but the offsets below still
            // advance.
            if (srcX[c] > 0 && srcY[r] > 0 && dstX[c] > 0 && dstY[r] > 0)
                painter.imageRegion(*texture_, {region.x + sx * ps, region.y + sy * ps, srcX[c] * ps, srcY[r] * ps},
                                    {dx, dy, dstX[c], dstY[r]}, color, smoothing);
            sx += srcX[c];
            dx += dstX[c];
        }
        sy += srcY[r];
        dy += dstY[r];
    }
}

}  // namespace platform::display
