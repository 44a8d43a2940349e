// Tiles, the turn ring and the waiting spinner: the textures the start-up takes first.
#include <cstdio>
#include <numbers>

#include "Art.h"
#include "Widgets.h"

namespace assetgen {

namespace {
constexpr float kTileW = 72, kTileH = 90, kBevel = 9, kRadius = 9;

// Pads to two digits, "timer_" and 7 giving "timer_07", so names sort in frame order up to 99. The
// buffer cuts a name at 63 characters.
std::string numbered(const char* prefix, int i) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%s%02d", prefix, i);
    return buf;
}

// Paints from back to front. The bevel starts at 9, well behind the face, so that it also fills
// the gaps at the face's rounded lower corners.
void tileBody(Canvas& c, bool withFace) {
    // Bevel: the tile's thickness, seen below its face.
    c.roundRect({0.5f, kBevel, kTileW - 1, kTileH - kBevel - 0.5f}, kRadius,
                vgrad(kBevel, pal::bevel, kTileH, darken(pal::bevel, 0.25f)));
    if (!withFace) return;
    // 71 wide and 80 high, ending at 80.5; the bevel shows from there down to 89.5.
    const Box face{0.5f, 0.5f, kTileW - 1, kTileH - kBevel - 1};
    c.roundRect(face, kRadius, vgrad(0, rgb(0xFFFDF6), face.h, pal::ivory));
    c.roundRectStroke(face, kRadius, 1.2f, withAlpha(pal::ivoryEdge, 0.9f));
    // A thin lighter rim at the top edge.
    c.roundRectStroke({2, 1.5f, kTileW - 4, face.h - 3}, kRadius - 1.5f, 1.0f, withAlpha(pal::white, 0.8f));
}
}  // namespace

Group bootArt() {
    Group g{"boot", {}};
    g.items.push_back({"tile_bg_with_bevel", kTileW, kTileH, [](Canvas& c, Fonts&) { tileBody(c, true); }});
    g.items.push_back({"tile_bevel", kTileW, kTileH, [](Canvas& c, Fonts&) { tileBody(c, false); }});
    g.items.push_back(
        {"tile_bg", kTileW, kTileH, [](Canvas& c, Fonts&) {
             // The face-down look: the same body with a back pattern.
             tileBody(c, true);
             // Must stay equal to the face box in tileBody, because the back pattern is placed
             // from it.
             const Box face{0.5f, 0.5f, kTileW - 1, kTileH - kBevel - 1};
             // Leaves 4.5 units on each side of the face: 5 to 67 across and 5 to 76 down. The
             // stroke after it leaves 7.5.
             c.roundRect({5, 5, face.w - 9, face.h - 9}, kRadius - 4,
                         vgrad(5, rgb(0xF3E6C8), face.h - 4, rgb(0xE9D6AE)));
             c.roundRectStroke({8, 8, face.w - 15, face.h - 15}, kRadius - 5, 1.5f, withAlpha(pal::goldDeep, 0.55f));
             // The middle of the face, 36 and 40.5, not of the whole tile, whose middle is at 45.
             const float cx = kTileW / 2, cy = face.h / 2 + 0.5f;
             // The smaller diamond is drawn second on the same centre, which leaves the larger one
             // as its border.
             c.polygon({cx, cy - 13, cx + 10, cy, cx, cy + 13, cx - 10, cy}, withAlpha(pal::goldDeep, 0.75f));
             c.polygon({cx, cy - 7, cx + 5, cy, cx, cy + 7, cx - 5, cy}, withAlpha(rgb(0xF6EAD0), 0.95f));
         }});
    g.items.push_back({"fake_okey", 40, 50, [](Canvas& c, Fonts&) {
                           const Color green = rgb(0x1E7A4C);
                           c.ring(20, 24, 17.5f, 3, green);
                           cloverMark(c, 20, 22, 15, green);
                       }});

    // Turn ring: 90 frames, the elapsed part of the turn growing clockwise from 12 o'clock.
    for (int i = 0; i < 90; ++i) {
        // i is captured by value because draw runs after the loop has ended.
        g.items.push_back({numbered("timer_", i), 118, 118, [i](Canvas& c, Fonts&) {
                               const float cx = 59, cy = 59, r = 52, t = 8;
                               // The dark track covers radii 47 to 57, so it still borders the
                               // coloured arc, which covers 48 to 56.
                               c.ring(cx, cy, r, t + 2, withAlpha(pal::black, 0.45f));
                               c.ring(cx, cy, r, t - 3, withAlpha(pal::white, 0.14f));
                               // Dividing by 89 lets the last frame reach a full turn. Frame 0
                               // stops at the empty track, since an arc with no sweep would still
                               // paint its round caps as a dot.
                               const float p = i / 89.0f;
                               if (p <= 0) return;
                               // Both halves meet at gold, so the colour never jumps. Frame 67 has
                               // p = 0.753 and is 0.506 of the way from gold to red.
                               const Color col = p < 0.5f ? mix(pal::green, pal::gold, p * 2)
                                                          : mix(pal::gold, pal::red, (p - 0.5f) * 2);
                               const float sweep = p * 2 * kPi;
                               c.fill(
                                   {cx - r - t, cy - r - t, 2 * (r + t), 2 * (r + t)},
                                   [=](float x, float y) { return sdf::arc(x, y, cx, cy, r, t, 0, sweep); }, col);
                               // A thin highlight at radius 50.5, just inside the arc's centre
                               // line.
                               c.fill(
                                   {cx - r - t, cy - r - t, 2 * (r + t), 2 * (r + t)},
                                   [=](float x, float y) { return sdf::arc(x, y, cx, cy, r - 1.5f, 2, 0, sweep); },
                                   withAlpha(lighten(col, 0.5f), 0.6f));
                           }});
    }

    // Waiting spinner: twelve dots, the bright one stepping round with a fading tail.
    for (int f = 0; f < 12; ++f) {
        g.items.push_back({numbered("appleloader_", f), 64, 64, [f](Canvas& c, Fonts&) {
                               for (int i = 0; i < 12; ++i) {
                                   // Steps since dot i was the bright one; adding 12 keeps the
                                   // remainder from going negative. For f = 1 and i = 11 it is 2,
                                   // giving alpha 0.22 + 0.78 * 0.667 = 0.74. From age 6 on, alpha
                                   // stays at 0.22.
                                   const int age = (f - i + 12) % 12;
                                   const float a = i * kPi / 6;
                                   const float alpha = 0.22f + 0.78f * std::max(0.0f, 1.0f - age / 6.0f);
                                   const float rr = 4.2f + (age == 0 ? 1.2f : 0.0f);
                                   // Sine for x and minus cosine for y start at 12 o'clock and go
                                   // clockwise: dot 3 sits at (55, 32).
                                   c.circle(32 + std::sin(a) * 23, 32 - std::cos(a) * 23, rr,
                                            withAlpha(pal::white, alpha));
                               }
                           }});
    }
    return g;
}

}  // namespace assetgen
