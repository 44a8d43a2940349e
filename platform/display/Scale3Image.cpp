/*
 * Draws a texture as three slices along one axis. The end slices keep their scaled size, the
 * middle takes the remaining length, and all three stretch across the other axis.
 */
#include "platform/display/Scale3Image.h"

#include <algorithm>

#include "platform/display/Painter.h"

namespace platform::display {

Scale3Image::Scale3Image(TexturePtr texture, float first, float region, Direction direction, float textureScale)
    : texture_(std::move(texture)),
      first_(first),
      region_(region),
      scale_(textureScale > 0 ? textureScale : 1),
      dir_(direction),
      w_(texture_ ? texture_->width() * scale_ : 0),
      h_(texture_ ? texture_->height() * scale_ : 0) {}

void Scale3Image::draw(Painter& painter) const {
    if (!texture_) return;
    const bool horiz = dir_ == Direction::Horizontal;
    const float along = horiz ? texture_->width() : texture_->height();
    // The last slice is what remains: a length of 100 with first 20 and region 50 leaves 30, and
    // never less than zero.
    const float src[3] = {first_, region_, std::max(0.f, along - first_ - region_)};
    const float total = horiz ? w_ : h_;
    float a = src[0] * scale_, c = src[2] * scale_;
    // Ends too long for the target shrink in proportion: 20 and 60 in a total of 40 become 10 and
    // 30, leaving no middle.
    if (a + c > total && a + c > 0) {
        const float k = total / (a + c);
        a *= k;
        c *= k;
    }
    const float dst[3] = {a, std::max(0.f, total - a - c), c};
    const Rect region = texture_->region();
    const float ps = texture_->scale();
    float s = 0, d = 0;
    for (int i = 0; i < 3; ++i) {
        if (src[i] > 0 && dst[i] > 0) {
            const Rect px = horiz ? Rect{region.x + s * ps, region.y, src[i] * ps, region.height}
                                  : Rect{region.x, region.y + s * ps, region.width, src[i] * ps};
            const Rect local = horiz ? Rect{d, 0, dst[i], h_} : Rect{0, d, w_, dst[i]};
            painter.imageRegion(*texture_, px, local, color, smoothing);
        }
        // Offsets advance even past a skipped slice, so the following ones stay in place.
        s += src[i];
        d += dst[i];
    }
}

}  // namespace platform::display
