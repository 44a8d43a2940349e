/*
 * Points, rectangles, affine matrices and colours as plain values, whose operations return new
 * values and leave their operands unchanged. Matrix works on the other two shapes: mapRect() sends
 * a rectangle's corners through apply() and bounds the result. Equality compares floats exactly,
 * so values that differ only by rounding are unequal.
 */
#pragma once
// Value types for 2D geometry, in stage units unless said otherwise.
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace platform::display {

struct Point {
    float x = 0, y = 0;
    friend Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend Point operator*(Point a, float s) { return {a.x * s, a.y * s}; }
    friend bool operator==(Point, Point) = default;
    float length() const { return std::hypot(x, y); }
};

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    float left() const { return x; }
    float top() const { return y; }
    float right() const { return x + width; }
    float bottom() const { return y + height; }
    bool empty() const { return width <= 0 || height <= 0; }
    // The right and bottom edges are outside, so rectangles side by side never both claim a point
    // on their shared edge.
    bool contains(Point p) const { return p.x >= x && p.y >= y && p.x < x + width && p.y < y + height; }
    // Empty rectangles are not skipped: a default one united with {10, 10, 5, 5} gives {0, 0, 15,
    // 15}.
    Rect united(const Rect& o) const {
        const float l = std::min(x, o.x), t = std::min(y, o.y);
        return {l, t, std::max(right(), o.right()) - l, std::max(bottom(), o.bottom()) - t};
    }
    Rect intersected(const Rect& o) const {
        const float l = std::max(x, o.x), t = std::max(y, o.y);
        const float r = std::min(right(), o.right()), b = std::min(bottom(), o.bottom());
        // Without the clamp, rectangles that do not overlap would give a negative size. They give
        // zero instead, which empty() reports.
        return {l, t, std::max(0.f, r - l), std::max(0.f, b - t)};
    }
    friend bool operator==(const Rect&, const Rect&) = default;
};

// Affine transform: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct Matrix {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // this then `after`: returns after ∘ this.
    Matrix then(const Matrix& m) const {
        // Order matters: scaling by 2 and then moving by 10 takes x = 3 to 16, the reverse order
        // takes it to 26.
        return {a * m.a + b * m.c, a * m.b + b * m.d,          c * m.a + d * m.c,
                c * m.b + d * m.d, tx * m.a + ty * m.c + m.tx, tx * m.b + ty * m.d + m.ty};
    }
    Matrix inverted() const {
        const float det = a * d - b * c;
        // A matrix that flattens the plane has no inverse. This result avoids dividing by zero and
        // maps each point to (-tx, -ty).
        if (det == 0) return {0, 0, 0, 0, -tx, -ty};
        const float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    }
    Rect mapRect(const Rect& r) const {
        // All four corners are needed because rotation or mirroring can make any of them the
        // extreme one: mirroring x takes {0, 0, 10, 5} to {-10, 0, 10, 5}.
        const Point p[4] = {apply({r.x, r.y}), apply({r.right(), r.y}), apply({r.x, r.bottom()}),
                            apply({r.right(), r.bottom()})};
        float l = p[0].x, t = p[0].y, rr = p[0].x, bb = p[0].y;
        for (const auto& q : p) {
            l = std::min(l, q.x);
            t = std::min(t, q.y);
            rr = std::max(rr, q.x);
            bb = std::max(bb, q.y);
        }
        return {l, t, rr - l, bb - t};
    }
    friend bool operator==(const Matrix&, const Matrix&) = default;
};

// 0xRRGGBB colour plus an alpha in [0, 1].
struct Color {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;
    static constexpr Color rgb(std::uint32_t v, float alpha = 1.f) {
        return {static_cast<std::uint8_t>(v >> 16), static_cast<std::uint8_t>(v >> 8), static_cast<std::uint8_t>(v),
                static_cast<std::uint8_t>(std::clamp(alpha, 0.f, 1.f) * 255.f + 0.5f)};
    }
    constexpr std::uint32_t toRgb() const { return (std::uint32_t(r) << 16) | (std::uint32_t(g) << 8) | b; }
    friend bool operator==(const Color&, const Color&) = default;
};

}  // namespace platform::display
