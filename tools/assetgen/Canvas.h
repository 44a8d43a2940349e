#pragma once
// A software RGBA canvas measured in design units: shapes are signed-distance functions, so
// every edge is antialiased the same way at 1x and 2x.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

namespace assetgen {

inline constexpr float kPi = std::numbers::pi_v<float>;

struct Color {
    float r = 0, g = 0, b = 0, a = 0;  // straight alpha, 0..1
};

constexpr Color rgb(std::uint32_t hex, float a = 1.0f) {
    return {((hex >> 16) & 0xFF) / 255.0f, ((hex >> 8) & 0xFF) / 255.0f, (hex & 0xFF) / 255.0f, a};
}
inline Color mix(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
inline Color withAlpha(Color c, float a) { return {c.r, c.g, c.b, a}; }
inline Color lighten(Color c, float t) { return mix(c, withAlpha(rgb(0xFFFFFF), c.a), t); }
inline Color darken(Color c, float t) { return mix(c, withAlpha(rgb(0x000000), c.a), t); }

// Solid colour or a two-stop gradient, evaluated in design units.
struct Paint {
    enum class Kind { Solid, Linear, Radial } kind = Kind::Solid;
    Color c0, c1;
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // linear: from (x0,y0) to (x1,y1); radial: centre x0,y0, radius x1

    Paint() = default;
    Paint(Color c) : c0(c), c1(c) {}  // NOLINT: a colour is a paint
    Color at(float x, float y) const {
        if (kind == Kind::Solid) return c0;
        float t = 0;
        if (kind == Kind::Linear) {
            const float dx = x1 - x0, dy = y1 - y0, len2 = dx * dx + dy * dy;
            t = len2 > 0 ? ((x - x0) * dx + (y - y0) * dy) / len2 : 0;
        } else {
            t = x1 > 0 ? std::hypot(x - x0, y - y0) / x1 : 0;
        }
        return mix(c0, c1, std::clamp(t, 0.0f, 1.0f));
    }
};
inline Paint vgrad(float y0, Color top, float y1, Color bottom) {
    Paint p;
    p.kind = Paint::Kind::Linear;
    p.c0 = top, p.c1 = bottom, p.x0 = 0, p.y0 = y0, p.x1 = 0, p.y1 = y1;
    return p;
}
inline Paint hgrad(float x0, Color left, float x1, Color right) {
    Paint p;
    p.kind = Paint::Kind::Linear;
    p.c0 = left, p.c1 = right, p.x0 = x0, p.y0 = 0, p.x1 = x1, p.y1 = 0;
    return p;
}
inline Paint radial(float cx, float cy, float r, Color inner, Color outer) {
    Paint p;
    p.kind = Paint::Kind::Radial;
    p.c0 = inner, p.c1 = outer, p.x0 = cx, p.y0 = cy, p.x1 = r;
    return p;
}

struct Box {
    float x = 0, y = 0, w = 0, h = 0;
};

// Signed distances in design units (negative inside).
namespace sdf {
inline float roundRect(float px, float py, Box b, float r) {
    r = std::min({r, b.w / 2, b.h / 2});
    const float cx = b.x + b.w / 2, cy = b.y + b.h / 2;
    const float qx = std::abs(px - cx) - (b.w / 2 - r), qy = std::abs(py - cy) - (b.h / 2 - r);
    return std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - r;
}
inline float circle(float px, float py, float cx, float cy, float r) { return std::hypot(px - cx, py - cy) - r; }
inline float segment(float px, float py, float ax, float ay, float bx, float by, float r) {
    const float pax = px - ax, pay = py - ay, bax = bx - ax, bay = by - ay;
    const float l2 = bax * bax + bay * bay;
    const float h = l2 > 0 ? std::clamp((pax * bax + pay * bay) / l2, 0.0f, 1.0f) : 0;
    return std::hypot(pax - bax * h, pay - bay * h) - r;
}
// Distance to a closed polygon (even-odd inside test).
float polygon(float px, float py, const std::vector<float>& xy);
// A ring arc of radius r and thickness t with round caps, from angle a0 sweeping `sweep`
// radians clockwise (0 = 12 o'clock).
float arc(float px, float py, float cx, float cy, float r, float t, float a0, float sweep);
}  // namespace sdf

class Canvas {
public:
    // w, h in pixels; k pixels per design unit (1 for the 2x set, 0.5 for 1x).
    Canvas(int w, int h, float k) : width_(w), height_(h), k_(k), px_(static_cast<std::size_t>(w) * h) {}

    int width() const { return width_; }
    int height() const { return height_; }
    float k() const { return k_; }
    // Size in design units.
    float w() const { return width_ / k_; }
    float h() const { return height_ / k_; }

    // Fills where dist(x, y) < 0 within bounds (design units). feather > 0 softens the edge
    // over that many design units (shadows, glows).
    template <class Dist>
    void fill(Box bounds, Dist dist, const Paint& paint, float feather = 0) {
        const int x0 = std::max(0, static_cast<int>(std::floor(bounds.x * k_)) - 1);
        const int y0 = std::max(0, static_cast<int>(std::floor(bounds.y * k_)) - 1);
        const int x1 = std::min(width_, static_cast<int>(std::ceil((bounds.x + bounds.w) * k_)) + 1);
        const int y1 = std::min(height_, static_cast<int>(std::ceil((bounds.y + bounds.h) * k_)) + 1);
        for (int y = y0; y < y1; ++y) {
            const float dy = (y + 0.5f) / k_;
            for (int x = x0; x < x1; ++x) {
                const float dx = (x + 0.5f) / k_;
                const float d = dist(dx, dy);
                const float cov =
                    feather > 0 ? std::clamp(0.5f - d / feather, 0.0f, 1.0f) : std::clamp(0.5f - d * k_, 0.0f, 1.0f);
                if (cov > 0) blend(x, y, paint.at(dx, dy), cov);
            }
        }
    }
    void fillAll(const Paint& paint) {
        fill(
            {0, 0, w(), h()}, [](float, float) { return -1e9f; }, paint);
    }

    // Common shapes.
    void roundRect(Box b, float r, const Paint& p) {
        fill(
            b, [=](float x, float y) { return sdf::roundRect(x, y, b, r); }, p);
    }
    void roundRectStroke(Box b, float r, float t, const Paint& p) {
        fill(
            b, [=](float x, float y) { return std::abs(sdf::roundRect(x, y, b, r) + t / 2) - t / 2; }, p);
    }
    void circle(float cx, float cy, float r, const Paint& p) {
        fill(
            {cx - r, cy - r, 2 * r, 2 * r}, [=](float x, float y) { return sdf::circle(x, y, cx, cy, r); }, p);
    }
    void ring(float cx, float cy, float r, float t, const Paint& p) {
        const float o = r + t;
        fill(
            {cx - o, cy - o, 2 * o, 2 * o},
            [=](float x, float y) { return std::abs(sdf::circle(x, y, cx, cy, r)) - t / 2; }, p);
    }
    void line(float ax, float ay, float bx, float by, float t, const Paint& p) {
        const float r = t / 2;
        Box b{std::min(ax, bx) - r, std::min(ay, by) - r, std::abs(bx - ax) + t, std::abs(by - ay) + t};
        fill(
            b, [=](float x, float y) { return sdf::segment(x, y, ax, ay, bx, by, r); }, p);
    }
    void polygon(const std::vector<float>& xy, const Paint& p);
    void polyline(const std::vector<float>& xy, float t, const Paint& p);
    // Soft drop shadow of a rounded rect.
    void shadow(Box b, float r, float blur, Color c) {
        Box g{b.x - blur, b.y - blur, b.w + 2 * blur, b.h + 2 * blur};
        fill(
            g, [=](float x, float y) { return sdf::roundRect(x, y, b, r); }, c, blur);
    }

    // Composites a straight-alpha colour with coverage into pixel (x, y).
    void blend(int x, int y, Color c, float cov) {
        Color& d = px_[static_cast<std::size_t>(y) * width_ + x];
        const float a = c.a * cov;
        d.r = c.r * a + d.r * (1 - a);
        d.g = c.g * a + d.g * (1 - a);
        d.b = c.b * a + d.b * (1 - a);
        d.a = a + d.a * (1 - a);
    }
    // Multiplies the alpha of every pixel by m(x, y) (design units): fades and cut-outs.
    template <class Mask>
    void mask(Mask m) {
        for (int y = 0; y < height_; ++y)
            for (int x = 0; x < width_; ++x) {
                const float f = std::clamp(m((x + 0.5f) / k_, (y + 0.5f) / k_), 0.0f, 1.0f);
                Color& d = px_[static_cast<std::size_t>(y) * width_ + x];
                d.r *= f, d.g *= f, d.b *= f, d.a *= f;
            }
    }
    // Pastes another canvas (pixels) at pixel offset.
    void draw(const Canvas& src, int ox, int oy);

    // Premultiplied pixels.
    const Color& at(int x, int y) const { return px_[static_cast<std::size_t>(y) * width_ + x]; }
    Color& at(int x, int y) { return px_[static_cast<std::size_t>(y) * width_ + x]; }
    // Straight RGBA8, rows top to bottom.
    std::vector<std::uint8_t> rgba8() const;

private:
    int width_, height_;
    float k_;
    std::vector<Color> px_;  // premultiplied
};

}  // namespace assetgen
