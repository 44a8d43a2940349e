/*
 * Measures distances to polygons and arcs, fills shapes from such distances, pastes one canvas
 * onto another and converts the result to bytes. Shapes reach fill as a distance in design units,
 * negative inside, which it turns into coverage. Pixels stay premultiplied floats until rgba8
 * divides the alpha out and rounds.
 */
#include "Canvas.h"

#include <numbers>

namespace assetgen {

float sdf::polygon(float px, float py, const std::vector<float>& xy) {
    const std::size_t n = xy.size() / 2;
    float d2 = 1e30f;
    bool inside = false;
    // j starts at the last corner, so the outline closes itself. Without corners the loop does not
    // run and the result is a huge distance outside.
    for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
        const float ax = xy[2 * i], ay = xy[2 * i + 1], bx = xy[2 * j], by = xy[2 * j + 1];
        const float ex = bx - ax, ey = by - ay, wx = px - ax, wy = py - ay;
        const float l2 = ex * ex + ey * ey;
        // The nearest point's place along the edge, held between its ends; an edge of no length
        // counts as a point.
        const float h = l2 > 0 ? std::clamp((wx * ex + wy * ey) / l2, 0.0f, 1.0f) : 0;
        const float qx = wx - ex * h, qy = wy - ey * h;
        d2 = std::min(d2, qx * qx + qy * qy);
        // Follows a ray to the right and flips at each edge it crosses. The strict test on both
        // ends counts a shared corner once and skips level edges, so by - ay is not zero in the
        // division.
        if (((ay > py) != (by > py)) && (px < (bx - ax) * (py - ay) / (by - ay) + ax)) inside = !inside;
    }
    const float d = std::sqrt(d2);
    return inside ? -d : d;
}

float sdf::arc(float px, float py, float cx, float cy, float r, float t, float a0, float sweep) {
    const float dx = px - cx, dy = py - cy;
    // Clockwise angle from 12 o'clock in [0, 2pi).
    constexpr float tau = 2 * std::numbers::pi_v<float>;
    float a = std::atan2(dx, -dy);
    if (a < 0) a += tau;
    // Measured from the arc's start, so arcs may cross 12 o'clock: a = 0.1 with a0 = 6 gives -5.9,
    // then 0.383.
    float rel = a - a0;
    while (rel < 0) rel += tau;
    while (rel >= tau) rel -= tau;
    // Within the sweep the nearest point lies along the radius; beyond it the nearer end counts,
    // which makes the round caps.
    if (rel <= sweep) return std::abs(std::hypot(dx, dy) - r) - t / 2;
    const float ex0 = cx + r * std::sin(a0), ey0 = cy - r * std::cos(a0);
    const float ex1 = cx + r * std::sin(a0 + sweep), ey1 = cy - r * std::cos(a0 + sweep);
    return std::min(std::hypot(px - ex0, py - ey0), std::hypot(px - ex1, py - ey1)) - t / 2;
}

namespace {
Box boundsOf(const std::vector<float>& xy, float pad) {
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (std::size_t i = 0; i + 1 < xy.size(); i += 2) {
        x0 = std::min(x0, xy[i]), x1 = std::max(x1, xy[i]);
        y0 = std::min(y0, xy[i + 1]), y1 = std::max(y1, xy[i + 1]);
    }
    return {x0 - pad, y0 - pad, x1 - x0 + 2 * pad, y1 - y0 + 2 * pad};
}
}  // namespace

void Canvas::polygon(const std::vector<float>& xy, const Paint& p) {
    fill(
        boundsOf(xy, 1), [&](float x, float y) { return sdf::polygon(x, y, xy); }, p);
}

// The smallest distance over the segments gives round joints and keeps a translucent stroke from
// darkening where it overlaps itself. The last point is not joined to the first, and a single
// point draws nothing.
void Canvas::polyline(const std::vector<float>& xy, float t, const Paint& p) {
    fill(
        boundsOf(xy, t),
        [&](float x, float y) {
            float d = 1e30f;
            for (std::size_t i = 0; i + 3 < xy.size(); i += 2)
                d = std::min(d, sdf::segment(x, y, xy[i], xy[i + 1], xy[i + 2], xy[i + 3], t / 2));
            return d;
        },
        p);
}

// Source colours are already premultiplied, so they are not multiplied by s.a again. Pixels
// falling outside are skipped, so offsets may be negative.
void Canvas::draw(const Canvas& src, int ox, int oy) {
    for (int y = 0; y < src.height(); ++y) {
        const int ty = oy + y;
        if (ty < 0 || ty >= height_) continue;
        for (int x = 0; x < src.width(); ++x) {
            const int tx = ox + x;
            if (tx < 0 || tx >= width_) continue;
            const Color& s = src.at(x, y);
            Color& d = at(tx, ty);
            d.r = s.r + d.r * (1 - s.a);
            d.g = s.g + d.g * (1 - s.a);
            d.b = s.b + d.b * (1 - s.a);
            d.a = s.a + d.a * (1 - s.a);
        }
    }
}

std::vector<std::uint8_t> Canvas::rgba8() const {
    std::vector<std::uint8_t> out(px_.size() * 4);
    auto q = [](float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    for (std::size_t i = 0; i < px_.size(); ++i) {
        const Color& c = px_[i];
        // Avoids a division by zero and leaves the texel all zero for the pass below.
        if (c.a <= 0.0f) continue;
        out[i * 4 + 0] = q(c.r / c.a);
        out[i * 4 + 1] = q(c.g / c.a);
        out[i * 4 + 2] = q(c.b / c.a);
        out[i * 4 + 3] = q(c.a);
    }
    // Transparent texels next to drawn ones take their neighbours' colour, so a filtered edge
    // fades to the shape's own colour instead of to black.
    const auto src = out;
    // Reading from the copy keeps filled-in colours from spreading further, so the fringe is one
    // texel wide. Alpha stays 0.
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) {
            const std::size_t i = (static_cast<std::size_t>(y) * width_ + x) * 4;
            if (src[i + 3]) continue;
            unsigned r = 0, g = 0, b = 0, n = 0;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const int nx = x + dx, ny = y + dy;
                    if (nx < 0 || ny < 0 || nx >= width_ || ny >= height_) continue;
                    const std::size_t j = (static_cast<std::size_t>(ny) * width_ + nx) * 4;
                    if (!src[j + 3]) continue;
                    r += src[j], g += src[j + 1], b += src[j + 2], ++n;
                }
            if (n)
                out[i] = static_cast<std::uint8_t>(r / n), out[i + 1] = static_cast<std::uint8_t>(g / n),
                out[i + 2] = static_cast<std::uint8_t>(b / n);
        }
    return out;
}

}  // namespace assetgen
