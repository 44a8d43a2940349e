// The game table: piles, rack, seat frames, table buttons, notifier, menu, end of hand, gifts.
#include <numbers>

#include "Art.h"
#include "Widgets.h"

namespace assetgen {

namespace {

// A translucent slot on the felt with an arrow for the direction of play (degrees, 0 = right).
void pileSlot(Canvas& c, float angle) {
    c.roundRect({2, 2, 76, 96}, 12, withAlpha(pal::black, 0.28f));
    c.roundRectStroke({2, 2, 76, 96}, 12, 2, withAlpha(pal::white, 0.22f));
    c.roundRectStroke({8, 8, 64, 84}, 8, 1.5f, withAlpha(pal::white, 0.10f));
    // Screen y grows downwards, so positive angles turn clockwise: 90 gives dx 0 and dy 1, an
    // arrow pointing down, with its shaft from 40, 36 to 40, 64.
    const float a = angle * kPi / 180, cx = 40, cy = 50, len = 14;
    const float dx = std::cos(a), dy = std::sin(a);
    const Color col = withAlpha(pal::white, 0.35f);
    c.line(cx - dx * len, cy - dy * len, cx + dx * len, cy + dy * len, 4, col);
    const float hx = cx + dx * len, hy = cy + dy * len;
    // The tip lies 8 beyond the shaft's end, the two base corners 8 to either side and 2 back, so
    // no gap opens. For 90 degrees the points are 40, 72 then 32, 62 and 48, 62.
    c.polygon({hx + dx * 8, hy + dy * 8, hx - dy * 8 - dx * 2, hy + dx * 8 - dy * 2, hx + dy * 8 - dx * 2,
               hy - dx * 8 - dy * 2},
              col);
}

// Lays out body and tail for a picture 70 units high; only the body's width follows the canvas.
// With the tail down the body spans y 2 to 52 and the tip is at 68; with it up, 16 to 66 and 2.
void speechBalloon(Canvas& c, bool tailDown) {
    const float bodyY = tailDown ? 2 : 16, bodyW = c.w() - 4;
    c.roundRect({2, bodyY + 2, bodyW, 50}, 22, withAlpha(pal::black, 0.25f));
    const float tipY = tailDown ? 68 : 2, baseY = tailDown ? bodyY + 48 : bodyY + 2;
    // The tail's base lies 2 units inside the body, at y 50 or 18, so the two white shapes join
    // without a seam.
    c.polygon({34, baseY, 60, baseY, 40, tipY}, pal::white);
    c.roundRect({2, bodyY, bodyW, 50}, 22, pal::white);
}

void iconButton(Canvas& c, Color base) { roundButton(c, base); }
}  // namespace

// Gathers the table's pictures as names, design sizes and callbacks that paint later. The
// positions inside a callback are mostly fixed numbers tied to the size given beside its name, so
// a change of size means reworking them too.
Group tableArt() {
    Group g{"table", {}};
    auto add = [&](std::string name, float w, float h, std::function<void(Canvas&, Fonts&)> d) {
        g.items.push_back({std::move(name), w, h, std::move(d)});
    };
    // Piles 0..3 at bottom-left, bottom-right, top-right, top-left: play runs anticlockwise.
    const float arrows[] = {90, 0, 270, 180};
    // Pile k takes arrow k: 0 points down, 1 right, 2 up and 3 left. The angle is copied into the
    // callback because the array is local.
    for (int k = 0; k < 4; ++k)
        add("tile_pile_" + std::to_string(k), 80, 100, [a = arrows[k]](Canvas& c, Fonts&) { pileSlot(c, a); });
    add("istaka", 916, 200, [](Canvas& c, Fonts&) {
        c.shadow({6, 10, 904, 188}, 18, 8, withAlpha(pal::black, 0.5f));
        c.roundRect({2, 2, 912, 194}, 18, vgrad(2, pal::woodLight, 196, pal::woodDark));
        // Grain.
        for (int i = 0; i < 14; ++i) {
            const float y = 10.0f + i * 13.5f;
            // The slant cycles through 1.5 up, level and 1.5 down by index, so the grain varies
            // yet comes out the same on every run.
            c.line(14, y, 902, y + (i % 3 - 1) * 1.5f, 1.2f, withAlpha(pal::woodDark, 0.18f));
        }
        c.roundRectStroke({2, 2, 912, 194}, 18, 2, withAlpha(rgb(0xE0B07A), 0.6f));
        // Two ledges under the rows.
        for (float y : {90.0f, 184.0f}) {
            // The dark strip starts 2 below the ledge's top and is 2 taller, so 4 units of it show
            // underneath as a shadow. For y 90 the ledge covers 86 to 96 and the strip 88 to 100.
            c.roundRect({14, y - 2, 888, 12}, 5, withAlpha(pal::black, 0.35f));
            c.roundRect({14, y - 4, 888, 10}, 5, vgrad(y - 4, rgb(0xD29B62), y + 6, pal::wood));
        }
    });
    add("game_info_cost_bg", 240, 100, [](Canvas& c, Fonts&) {
        darkPanel(c, {2, 2, 236, 96}, 18, 0.7f);
        c.line(70, 50, 226, 50, 1.5f, withAlpha(pal::white, 0.15f));
        chip(c, 38, 50, 22, pal::red);
    });
    add("game_mid_tiles_bg", 300, 130, [](Canvas& c, Fonts&) {
        c.roundRect({2, 2, 296, 126}, 22, withAlpha(pal::feltDark, 0.55f));
        c.roundRectStroke({2, 2, 296, 126}, 22, 2, withAlpha(pal::white, 0.12f));
    });
    add("game_button_back", 80, 80, [](Canvas& c, Fonts&) {
        iconButton(c, rgb(0x3A302B));
        for (int i = 0; i < 3; ++i) c.line(25, 29.0f + i * 10, 55, 29.0f + i * 10, 5, pal::white);
    });
    add("game_button_chat", 80, 80, [](Canvas& c, Fonts&) {
        iconButton(c, rgb(0x3A302B));
        c.roundRect({20, 22, 40, 28}, 10, pal::white);
        c.polygon({28, 48, 38, 48, 26, 58}, pal::white);
        // The dots repeat the button's base colour, so they look like holes in the white bubble;
        // change both together.
        for (int i = 0; i < 3; ++i) c.circle(30.0f + i * 10, 36, 3, rgb(0x3A302B));
    });
    add("chat_notif_bg", 40, 40, [](Canvas& c, Fonts&) {
        c.circle(20, 20, 18, radial(16, 14, 24, lighten(pal::red, 0.2f), pal::redDeep));
        c.ring(20, 20, 17.5f, 2, pal::white);
    });
    add("game_button_double", 100, 100, [](Canvas& c, Fonts& f) {
        roundButton(c, pal::orange);
        TextStyle st;
        st.size = 28, st.shadow = withAlpha(pal::orangeDeep, 0.9f), st.maxWidth = 80;
        drawText(c, f, "ÇİFT", 50, 46, st);
    });
    add("game_button_show_tiles", 100, 100, [](Canvas& c, Fonts& f) {
        roundButton(c, pal::blue);
        miniTile(c, {26, 28, 26, 34}, pal::tileRed, "5", &f);
        miniTile(c, {48, 32, 26, 34}, pal::tileBlue, "9", &f);
    });
    // The picture's circle sits 6 below the top, leaving room for the turn ring above it.
    add("frame_bg", 250, 96, [](Canvas& c, Fonts&) {
        c.roundRect({20, 14, 228, 76}, 20,
                    vgrad(14, withAlpha(lighten(pal::panel, 0.1f), 0.85f), 90, withAlpha(pal::panel, 0.85f)));
        c.roundRectStroke({20, 14, 228, 76}, 20, 1.5f, withAlpha(pal::gold, 0.45f));
        // Painted after the panel to cover its left end. With radius 44 at 45, 51 the disc spans y
        // 7 to 95, nearly the full height of 96.
        c.circle(45, 51, 44, withAlpha(pal::panel, 0.95f));
        c.ring(45, 51, 43, 2.5f, withAlpha(pal::gold, 0.8f));
        personIcon(c, 45, 54, 56, withAlpha(pal::white, 0.25f));
    });
    add("btn_sit", 90, 90, [](Canvas& c, Fonts& f) {
        roundButton(c, pal::green);
        TextStyle st;
        st.size = 24, st.shadow = withAlpha(pal::greenDeep, 0.9f), st.maxWidth = 74;
        drawText(c, f, "OTUR", 45, 43, st);
    });
    add("frame_double_icon", 40, 40, [](Canvas& c, Fonts& f) {
        c.circle(20, 21, 18, pal::orangeDeep);
        c.circle(20, 20, 18, radial(16, 14, 24, lighten(pal::orange, 0.2f), pal::orange));
        TextStyle st;
        st.size = 18;
        drawText(c, f, "2×", 20, 20, st);
    });
    add("frame_btn_gift", 44, 44, [](Canvas& c, Fonts&) {
        roundButton(c, rgb(0x8A3B7A));
        giftIcon(c, 22, 23, 30, pal::gold, pal::red);
    });
    add("chat_balloon_down", 176, 70, [](Canvas& c, Fonts&) { speechBalloon(c, true); });
    add("chat_balloon_up", 176, 70, [](Canvas& c, Fonts&) { speechBalloon(c, false); });
    add("tile_rotater", 64, 64, [](Canvas& c, Fonts&) {
        const Color col = pal::gold;
        for (int i = 0; i < 2; ++i) {
            // Two arcs half a turn apart. Each covers pi - 0.9 radians, about 128 degrees, which
            // leaves a gap of 0.9 for the arrowhead before the next arc starts.
            const float a0 = i * kPi + 0.35f;
            c.fill(
                {0, 0, 64, 64}, [=](float x, float y) { return sdf::arc(x, y, 32, 32, 22, 6, a0, kPi - 0.9f); }, col);
            // Angles run clockwise from the top, hence sin for x and minus cos for y. The first
            // arc ends at 0.35 + pi - 0.9 = 2.59, which is near 43.5, 50.8, at the lower right.
            const float ae = a0 + kPi - 0.9f;
            const float hx = 32 + std::sin(ae) * 22, hy = 32 - std::cos(ae) * 22;
            const float tx = std::cos(ae), ty = std::sin(ae);  // tangent, clockwise
            // The tip runs 10 along the tangent from the arc's end; the base corners lie 9 to each
            // side, wider than the band of 6.
            c.polygon({hx + tx * 10, hy + ty * 10, hx - ty * 9, hy + tx * 9, hx + ty * 9, hy - tx * 9}, col);
        }
    });
    add("notifier_inform_bg", 700, 80, [](Canvas& c, Fonts&) {
        c.roundRect({2, 2, 696, 76}, 20, withAlpha(pal::black, 0.72f));
        c.roundRectStroke({2, 2, 696, 76}, 20, 1.5f, withAlpha(pal::gold, 0.5f));
    });
    add("notifier_start_bg", 420, 80, [](Canvas& c, Fonts&) { button(c, rgb(0xFFD23F)); });
    // Fits between the two top piles.
    add("ingame_notif", 400, 46, [](Canvas& c, Fonts&) {
        c.roundRect({2, 2, 396, 42}, 21, withAlpha(pal::black, 0.78f));
        c.roundRectStroke({2, 2, 396, 42}, 21, 1.5f, withAlpha(pal::white, 0.15f));
    });
    add("game_menu_bg", 300, 250, [](Canvas& c, Fonts&) {
        // Starting 30 above the canvas puts the upper corners and their border out of sight, so
        // the panel has a straight top edge and round corners at the bottom, at -30 + 278 = 248.
        c.roundRect({0, -30, 300, 278}, 24,
                    vgrad(0, withAlpha(pal::panel, 0.95f), 248, withAlpha(lighten(pal::panel, 0.08f), 0.95f)));
        c.roundRectStroke({1, -30, 298, 278}, 24, 2, withAlpha(pal::gold, 0.55f));
    });
    add("game_menu_item_bg", 280, 44, [](Canvas& c, Fonts&) {
        c.roundRect({1, 1, 278, 42}, 10, withAlpha(pal::white, 0.07f));
        c.line(16, 42, 264, 42, 1, withAlpha(pal::white, 0.12f));
    });
    add("ending_anim_bg", 620, 300, [](Canvas& c, Fonts&) {
        c.shadow({12, 12, 596, 280}, 28, 10, withAlpha(pal::black, 0.5f));
        c.roundRect({8, 6, 604, 284}, 28, pal::gold);
        c.roundRect({12, 10, 596, 276}, 25, vgrad(10, pal::navyLight, 286, pal::navy));
        c.roundRect({12, 10, 596, 90}, 25, withAlpha(pal::white, 0.08f));
    });
    add("ending_anim_bg_risky", 620, 300, [](Canvas& c, Fonts&) {
        c.shadow({12, 12, 596, 280}, 28, 10, withAlpha(pal::black, 0.5f));
        c.roundRect({8, 6, 604, 284}, 28, vgrad(6, rgb(0xFFE08A), 290, pal::goldDeep));
        c.roundRect({14, 12, 592, 272}, 23, vgrad(12, rgb(0xC23A2C), 284, rgb(0x6E1A16)));
        // Twelve rays at 30-degree steps. A length of 700 takes them past the picture's edge
        // whatever their angle, and the mask below trims them.
        for (int i = 0; i < 12; ++i) {
            const float a = i * kPi / 6;
            // The rays spread from behind the finishing tile, away from the texts.
            c.line(86, 150, 86 + std::cos(a) * 700, 150 + std::sin(a) * 700, 26, withAlpha(pal::gold, 0.07f));
        }
        // Clears whatever lies half a unit or more outside the gold frame. It acts on what is
        // already painted, so it has to come after the rays.
        c.mask([](float x, float y) { return sdf::roundRect(x, y, {8, 6, 604, 284}, 28) < 0.5f ? 1.0f : 0.0f; });
        c.roundRectStroke({14, 12, 592, 272}, 23, 2, withAlpha(rgb(0xFFE08A), 0.8f));
    });
    add("ending_anim_circle", 120, 120, [](Canvas& c, Fonts&) {
        // The gradient reaches zero opacity at 59, the circle's own radius, so the glow has no
        // visible rim.
        c.circle(60, 60, 59, radial(60, 60, 59, rgb(0xFFF2C0, 0.95f), rgb(0xF3BA4A, 0)));
        c.ring(60, 60, 40, 3, withAlpha(pal::white, 0.6f));
    });
    // 3-slice; a row of ten half tiles sits on it.
    add("game_thrown_tiles_bg", 60, 70, [](Canvas& c, Fonts&) {
        c.roundRect({1, 1, 58, 68}, 16, withAlpha(pal::panel, 0.9f));
        c.roundRectStroke({1, 1, 58, 68}, 16, 1.5f, withAlpha(pal::gold, 0.5f));
    });
    add("gift_renderer_bg", 150, 170, [](Canvas& c, Fonts&) {
        c.roundRect({3, 3, 144, 164}, 16, vgrad(3, withAlpha(pal::white, 0.14f), 167, withAlpha(pal::white, 0.05f)));
        c.roundRectStroke({3, 3, 144, 164}, 16, 1.5f, withAlpha(pal::white, 0.2f));
    });
    add("gift_renderer_bg_selected", 150, 170, [](Canvas& c, Fonts&) {
        c.roundRect({3, 3, 144, 164}, 16, withAlpha(pal::gold, 0.16f));
        c.roundRectStroke({3, 3, 144, 164}, 16, 4, pal::gold);
    });
    add("gift_btn_send_single", 240, 70, [](Canvas& c, Fonts& f) { labelButton(c, f, pal::green, "GÖNDER", 30); });
    add("gift_btn_send_table", 240, 70, [](Canvas& c, Fonts& f) { labelButton(c, f, pal::blue, "MASAYA GÖNDER", 26); });

    // Gift pictures, named as the catalogue's "className" values of the test fixtures.
    add("gift_tea", 100, 100, [](Canvas& c, Fonts&) {
        c.roundRect({28, 88, 44, 6}, 3, withAlpha(pal::black, 0.3f));
        c.fill(
            {30, 30, 40, 58},
            [](float x, float y) {
                // Tulip glass: narrow waist.
                const float t = (y - 30) / 58;
                // Half the glass's width at this height, with t running from 0 at the rim to 1 at
                // the foot. It is 16 at the rim and 16 - 8.1 = 7.9 at the waist, y 59; past t =
                // 0.85 the added 4 flares the foot, to 20 at the very bottom.
                const float half = 16 - 9 * std::sin(t * kPi) * 0.9f + (t > 0.85f ? 4 : 0);
                return std::abs(x - 50) - half;
            },
            withAlpha(rgb(0xFFFFFF), 0.35f));
        c.fill(
            {33, 42, 34, 44},
            [](float x, float y) {
                // Measured from the glass's top and height, not the tea's own box, so both
                // outlines narrow at the same place; the tea stays 3 units inside, 4.9 at the
                // waist.
                const float t = (y - 30) / 58;
                const float half = 13 - 9 * std::sin(t * kPi) * 0.9f;
                return std::abs(x - 50) - half;
            },
            vgrad(42, rgb(0xD9541E), 86, rgb(0x8E2A0C)));
        // Painted last so the gold saucer covers the glass's bottom edge.
        c.roundRect({20, 86, 60, 6}, 3, pal::gold);
    });
    add("gift_coffee", 100, 100, [](Canvas& c, Fonts&) {
        c.roundRect({18, 80, 64, 8}, 4, pal::cream);
        c.roundRect({28, 44, 40, 38}, 8, vgrad(44, pal::white, 82, rgb(0xE4DACB)));
        c.ring(72, 60, 8, 4, pal::white);
        c.roundRect({31, 44, 34, 6}, 3, rgb(0x5A3420));
        for (int i = 0; i < 3; ++i)
            c.polyline({40.0f + i * 9, 38, 37.0f + i * 9, 30, 41.0f + i * 9, 22}, 2.5f, withAlpha(pal::white, 0.6f));
    });
    add("gift_rose", 100, 100, [](Canvas& c, Fonts&) {
        c.line(50, 50, 52, 92, 4, rgb(0x2F8A3A));
        c.polygon({52, 72, 70, 62, 60, 76}, rgb(0x3BA447));
        c.circle(50, 38, 20, radial(46, 32, 26, rgb(0xF05A6E), rgb(0xA0162E)));
        // Taking the absolute distance from a circle of radius 10 and subtracting 1.5 gives a ring
        // 3 units wide, from 8.5 to 11.5.
        c.fill(
            {30, 18, 40, 40}, [](float x, float y) { return std::abs(sdf::circle(x, y, 50, 38, 10)) - 1.5f; },
            withAlpha(rgb(0x6E0A1C), 0.6f));
    });
    add("gift_cake", 100, 100, [](Canvas& c, Fonts&) {
        c.roundRect({16, 84, 68, 6}, 3, pal::cream);
        c.roundRect({22, 56, 56, 30}, 6, vgrad(56, rgb(0xF7C1D0), 86, rgb(0xD87A96)));
        c.roundRect({22, 52, 56, 10}, 5, pal::white);
        // The candle ends at y 52, where the icing starts, and the flame's lowest point is 27 + 5
        // = 32, the candle's top, so moving one part means moving the others.
        c.roundRect({47, 32, 6, 20}, 2, rgb(0x6FB7E8));
        c.circle(50, 27, 5, pal::gold);
    });
    add("gift_trophy", 100, 100, [](Canvas& c, Fonts&) { trophyIcon(c, 50, 52, 80, pal::gold); });
    add("gift_crown", 100, 100, [](Canvas& c, Fonts&) {
        c.polygon({18, 74, 14, 34, 34, 52, 50, 24, 66, 52, 86, 34, 82, 74},
                  vgrad(24, rgb(0xFFE08A), 74, pal::goldDeep));
        c.roundRect({18, 72, 64, 10}, 3, pal::goldDeep);
        for (float x : {34.0f, 50.0f, 66.0f}) c.circle(x, 64, 4, pal::red);
    });
    return g;
}

}  // namespace assetgen
