/*
 * Draws shapes from signed distance functions into a bitmap and wraps it as a texture. boxBitmap()
 * scales the stage-unit sizes to pixels and paints border and fill; the tick and the dot are
 * painted over that. paint() samples the distance to get each pixel's coverage, and blend() mixes
 * the colour in, so later shapes cover earlier ones.
 */
#include "platform/ui/StockArt.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace platform::ui::art {
namespace {

// Signed distance to a rounded rectangle centred at the origin (negative inside).
float roundedDistance(float px, float py, float halfW, float halfH, float r) {
    // Measured from the centre of the corner's arc. With half sizes 12 and radius 6, the point
    // (12, 0) gives 0, the corner (12, 12) about 2.5, and the centre -12.
    const float qx = std::abs(px) - halfW + r, qy = std::abs(py) - halfH + r;
    const float ox = std::max(qx, 0.f), oy = std::max(qy, 0.f);
    return std::hypot(ox, oy) + std::min(std::max(qx, qy), 0.f) - r;
}

// Source-over of a straight-alpha colour with coverage onto a straight-alpha pixel.
void blend(std::uint8_t* px, display::Color c, float coverage) {
    const float a = float(c.a) / 255.f * std::clamp(coverage, 0.f, 1.f);
    // Also keeps the division by oa below from dividing by zero.
    if (a <= 0) return;
    const float da = float(px[3]) / 255.f;
    const float oa = a + da * (1 - a);
    auto mix = [&](std::uint8_t d, std::uint8_t s) {
        // Dividing by the resulting alpha keeps edge colours pure: white at half coverage on a
        // clear pixel stays 255 with alpha 128, rather than turning grey.
        return std::uint8_t(std::clamp((float(s) * a + float(d) * da * (1 - a)) / oa, 0.f, 255.f) + 0.5f);
    };
    px[0] = mix(px[0], c.r);
    px[1] = mix(px[1], c.g);
    px[2] = mix(px[2], c.b);
    px[3] = std::uint8_t(std::clamp(oa * 255.f + 0.5f, 0.f, 255.f));
}

// Coverage of a shape given by a distance function, by 4 x 4 samples per pixel.
using Shape = std::function<float(float, float)>;
void paint(display::Bitmap& bm, const Shape& distance, display::Color c) {
    for (int y = 0; y < bm.height; ++y)
        for (int x = 0; x < bm.width; ++x) {
            // Counts how many of the 16 sample points lie inside; 8 of them give half coverage.
            // Pixels with none are left as they are.
            int inside = 0;
            for (int sy = 0; sy < 4; ++sy)
                for (int sx = 0; sx < 4; ++sx)
                    if (distance(float(x) + (float(sx) + 0.5f) / 4, float(y) + (float(sy) + 0.5f) / 4) <= 0) ++inside;
            if (inside) blend(bm.pixel(x, y), c, float(inside) / 16.f);
        }
}

display::Bitmap boxBitmap(const Box& b, float ppu) {
    const int w = std::max(1, int(std::lround(b.width * ppu))), h = std::max(1, int(std::lround(b.height * ppu)));
    display::Bitmap bm(w, h);
    // A radius above half the shorter side is cut to that half, which makes the ends round.
    const float hw = float(w) / 2, hh = float(h) / 2, r = std::min({b.radius * ppu, hw, hh});
    const float bw = b.borderWidth * ppu;
    if (bw > 0 && b.border.a > 0) {
        // The border is a full shape in its colour, with the fill painted over it, inset by the
        // border width. The inner radius shrinks by the same amount, so 12 with a border of 2
        // gives 10 and the ring stays even. A translucent fill lets the border colour show
        // through.
        paint(
            bm, [&](float x, float y) { return roundedDistance(x - hw, y - hh, hw, hh, r); }, b.border);
        paint(
            bm,
            [&](float x, float y) { return roundedDistance(x - hw, y - hh, hw - bw, hh - bw, std::max(0.f, r - bw)); },
            b.fill);
    } else {
        paint(
            bm, [&](float x, float y) { return roundedDistance(x - hw, y - hh, hw, hh, r); }, b.fill);
    }
    return bm;
}

// Distance to a thick line segment.
float segmentDistance(float px, float py, float ax, float ay, float bx, float by, float halfThickness) {
    const float dx = bx - ax, dy = by - ay;
    // The nearest point on the line, held between the ends, which makes the caps round. The ends
    // must differ, or this divides by zero. From (0, 0) to (10, 0), the point (13, 4) is 5 from
    // the end, less the half thickness.
    const float t = std::clamp(((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy), 0.f, 1.f);
    return std::hypot(px - (ax + t * dx), py - (ay + t * dy)) - halfThickness;
}

}  // namespace

display::TexturePtr box(const Box& b, float ppu) { return display::Texture::fromBitmap(boxBitmap(b, ppu), ppu); }

display::TexturePtr checkedBox(const Box& b, display::Color mark, float ppu) {
    auto bm = boxBitmap(b, ppu);
    // Used as half the stroke's thickness, so the tick is twice this wide; the floor keeps it
    // visible on small boxes.
    const float w = float(bm.width), h = float(bm.height), t = std::max(1.5f, w * 0.07f);
    const float ax = w * 0.26f, ay = h * 0.52f, mx = w * 0.43f, my = h * 0.70f, bx = w * 0.76f, by = h * 0.32f;
    paint(
        bm,
        [&](float x, float y) {
            // The smaller distance joins both strokes into one shape, so their shared corner is
            // blended only once.
            return std::min(segmentDistance(x, y, ax, ay, mx, my, t), segmentDistance(x, y, mx, my, bx, by, t));
        },
        mark);
    return display::Texture::fromBitmap(std::move(bm), ppu);
}

display::TexturePtr dottedDisc(const Box& b, display::Color dot, float dotRatio, float ppu) {
    Box disc = b;
    // Replaces the caller's radius; sides of unequal length give a pill rather than a disc.
    disc.radius = std::min(b.width, b.height) / 2;
    auto bm = boxBitmap(disc, ppu);
    const float cx = float(bm.width) / 2, cy = float(bm.height) / 2;
    // A ratio of 0.5 on a disc 24 pixels wide gives a dot of radius 6.
    const float r = std::min(cx, cy) * dotRatio;
    paint(
        bm, [&](float x, float y) { return std::hypot(x - cx, y - cy) - r; }, dot);
    return display::Texture::fromBitmap(std::move(bm), ppu);
}

}  // namespace platform::ui::art
