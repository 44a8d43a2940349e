/*
 * Builds buttons, panels, chips, stars, tiles and pictograms from Canvas primitives, painted back
 * to front so that later calls cover earlier ones. The button functions take their size from the
 * canvas, while marks and icons scale from a given centre and size or from a box. labelButton
 * calls button first and then repeats its lip formula, so the text sits on the raised body and not
 * on the canvas as a whole. The functions keep nothing between calls and share only the palette
 * and two helpers; y grows downwards throughout.
 */
#include "Widgets.h"

#include <numbers>

namespace assetgen {

void button(Canvas& c, Color base, float radius) {
    const float w = c.w(), h = c.h();
    // The lip is 7% of the height but at least 3: a height of 100 gives 7, a height of 40 would
    // give 2.8 and is raised to 3.
    const float lip = std::max(3.0f, h * 0.07f);
    // A negative radius asks for the default, 30% of the height capped at 22: a height of 60 gives
    // 18, a height of 100 gives 22.
    const float r = radius < 0 ? std::min(h * 0.3f, 22.0f) : radius;
    const Box body{1, 1, w - 2, h - 2 - lip};
    // Same size as the body but moved down by the lip, so it must be drawn first. At height 100 it
    // spans 8 to 99 and the body 1 to 92, which leaves 7 units of dark edge in view.
    c.roundRect({1, 1 + lip, w - 2, h - 2 - lip}, r, darken(base, 0.42f));
    c.roundRect(body, r, vgrad(body.y, lighten(base, 0.22f), body.y + body.h, darken(base, 0.08f)));
    // Gloss on the upper half.
    const Box gloss{body.x + 4, body.y + 3, body.w - 8, body.h * 0.45f};
    c.roundRect(gloss, r * 0.8f,
                vgrad(gloss.y, withAlpha(pal::white, 0.28f), gloss.y + gloss.h, withAlpha(pal::white, 0.02f)));
    c.roundRectStroke(body, r, 1.5f, withAlpha(lighten(base, 0.5f), 0.7f));
}

void labelButton(Canvas& c, Fonts& f, Color base, const std::string& label, float size, Color text, float radius) {
    button(c, base, radius);
    // Must stay equal to the lip in button, or the label drifts off the middle of the raised body.
    const float lip = std::max(3.0f, c.h() * 0.07f);
    TextStyle st;
    st.size = size;
    st.color = text;
    // Keeps 14 units free on either side; on a 200 wide button a label gets 172 before drawText
    // shrinks it.
    st.maxWidth = c.w() - 28;
    st.shadow = withAlpha(darken(base, 0.6f), 0.6f);
    drawText(c, f, label, c.w() / 2, (c.h() - lip) / 2 + 0.5f, st);
}

void roundButton(Canvas& c, Color base) {
    const float w = c.w(), h = c.h();
    const float r = std::min(w, h) / 2 - 1;
    const float cx = w / 2, cy = h / 2;
    const float lip = std::max(2.5f, r * 0.08f);
    // Both discs lose half a lip in radius and move half a lip apart from the centre, so together
    // they still span exactly cy - r to cy + r.
    c.circle(cx, cy + lip / 2, r - lip / 2, darken(base, 0.45f));
    c.circle(cx, cy - lip / 2, r - lip / 2,
             radial(cx, cy - r * 0.6f, r * 1.6f, lighten(base, 0.25f), darken(base, 0.12f)));
    c.ring(cx, cy - lip / 2, r - lip / 2 - 0.75f, 1.5f, withAlpha(lighten(base, 0.5f), 0.6f));
}

// alpha governs the fill alone; the rim stays at 10% white however faint the panel is.
void darkPanel(Canvas& c, Box b, float r, float alpha) {
    c.roundRect(b, r,
                vgrad(b.y, withAlpha(lighten(pal::panel, 0.06f), alpha), b.y + b.h, withAlpha(pal::panel, alpha)));
    c.roundRectStroke(b, r, 1.5f, withAlpha(pal::white, 0.10f));
}

void crossMark(Canvas& c, float cx, float cy, float s, float t, Color col) {
    const float d = s / 2;
    c.line(cx - d, cy - d, cx + d, cy + d, t, col);
    c.line(cx - d, cy + d, cx + d, cy - d, t, col);
}

void tick(Canvas& c, float cx, float cy, float s, float t, Color col) {
    // Points are a flat list of x, y pairs. For s = 100 they lie at (-45, 2), (-12, 32) and (48,
    // -32) from the centre, the second being the low corner.
    c.polyline({cx - s * 0.45f, cy + s * 0.02f, cx - s * 0.12f, cy + s * 0.32f, cx + s * 0.48f, cy - s * 0.32f}, t,
               col);
}

void chip(Canvas& c, float cx, float cy, float r, Color body) {
    c.circle(cx, cy + r * 0.12f, r, darken(body, 0.45f));
    c.circle(cx, cy, r, radial(cx - r * 0.3f, cy - r * 0.3f, r * 1.6f, lighten(body, 0.2f), darken(body, 0.1f)));
    for (int i = 0; i < 6; ++i) {
        const float a = i * kPi / 3;
        // Sine for x and minus cosine for y put the first spot at the top and go clockwise in
        // steps of 60 degrees. A spot reaches 0.8 + 0.14 = 0.94 of r, inside the chip's edge.
        const float x = cx + std::sin(a) * r * 0.8f, y = cy - std::cos(a) * r * 0.8f;
        c.circle(x, y, r * 0.14f, withAlpha(pal::cream, 0.95f));
    }
    c.ring(cx, cy, r * 0.55f, r * 0.08f, withAlpha(pal::cream, 0.9f));
    c.circle(cx, cy, r * 0.4f, lighten(body, 0.1f));
}

namespace {
// Returns ten corners as x, y pairs, 36 degrees apart from the top clockwise. Even ones lie at r
// and odd ones at r * inner, so r = 100 with inner 0.45 alternates 100 and 45.
std::vector<float> starPoints(float cx, float cy, float r, float inner) {
    std::vector<float> pts;
    for (int i = 0; i < 10; ++i) {
        const float a = i * kPi / 5;
        const float rr = i % 2 ? r * inner : r;
        pts.push_back(cx + std::sin(a) * rr);
        pts.push_back(cy - std::cos(a) * rr);
    }
    return pts;
}
}  // namespace

void star(Canvas& c, float cx, float cy, float r, const Paint& p) { c.polygon(starPoints(cx, cy, r, 0.45f), p); }

void starOutline(Canvas& c, float cx, float cy, float r, float t, const Paint& p) {
    auto pts = starPoints(cx, cy, r, 0.45f);
    // A polyline does not join its ends, so the first corner's x and y are repeated to close the
    // outline.
    pts.push_back(pts[0]);
    pts.push_back(pts[1]);
    c.polyline(pts, t, p);
}

void miniTile(Canvas& c, Box b, Color number, const std::string& digit, Fonts* f) {
    const float r = b.w * 0.14f;
    // Starts 6% down at full height and so ends 6% below b; callers need that much room. The face
    // stops at 94%, which leaves a strip of 12% of the height showing.
    c.roundRect({b.x, b.y + b.h * 0.06f, b.w, b.h}, r, pal::bevel);
    c.roundRect({b.x, b.y, b.w, b.h * 0.94f}, r, vgrad(b.y, pal::ivory, b.y + b.h, pal::ivoryEdge));
    // With no fonts or no digit the tile stays blank, so f may be null.
    if (f && !digit.empty()) {
        TextStyle st;
        st.size = b.h * 0.55f;
        st.color = number;
        drawText(c, *f, digit, b.x + b.w / 2, b.y + b.h * 0.44f, st);
    }
}

void cloverMark(Canvas& c, float cx, float cy, float r, Color col) {
    // Four leaves round a centre, with a short stem: the fake okey's mark.
    const float lr = r * 0.38f, off = r * 0.38f;
    // Drawn before the leaves, which cover its upper part: they reach 0.76 r from the centre and
    // the stem about 1.03 r.
    c.line(cx, cy, cx + r * 0.25f, cy + r * 1.0f, r * 0.14f, darken(col, 0.1f));
    for (int i = 0; i < 4; ++i) {
        // The extra eighth of a turn sets the leaves on the diagonals, so the stem comes out
        // between the lower two.
        const float a = i * kPi / 2 + kPi / 4;
        c.circle(cx + std::sin(a) * off, cy - std::cos(a) * off, lr, radial(cx, cy, r, lighten(col, 0.15f), col));
    }
    c.circle(cx, cy, r * 0.16f, lighten(col, 0.35f));
}

void personIcon(Canvas& c, float cx, float cy, float s, Color col) {
    c.circle(cx, cy - s * 0.18f, s * 0.2f, col);
    const float bw = s * 0.62f, bh = s * 0.36f;
    c.fill(
        {cx - bw / 2, cy + s * 0.1f, bw, bh},
        [=](float x, float y) {
            // The shoulders are a circle centred on the bottom edge of the fill box, so only its
            // upper half lies in the box. For s = 100 they begin 15 below cy, and the head ends 2
            // below it.
            const float d = sdf::circle(x, y, cx, cy + s * 0.1f + bh, bw / 2);
            return std::max(d, cy + s * 0.08f - y + 0.0f);
        },
        col);
}

void gearIcon(Canvas& c, float cx, float cy, float s, Color col) {
    const float ro = s * 0.42f, ri = s * 0.32f, hole = s * 0.13f;
    c.fill(
        {cx - ro, cy - ro, 2 * ro, 2 * ro},
        [=](float x, float y) {
            const float dx = x - cx, dy = y - cy;
            const float a = std::atan2(dy, dx);
            // The cosine runs through eight periods per turn, giving eight teeth. It is above 0.2
            // for about 44% of a period, so teeth are a little narrower than gaps.
            const float tooth = std::cos(a * 8) > 0.2f ? ro : ri;
            const float d = std::hypot(dx, dy);
            // Negative means inside, and max intersects the two shapes: within the toothed edge
            // and outside the hole. For s = 100, a distance of 10 gives 13 - 10 = 3, which is
            // empty.
            return std::max(d - tooth, hole - d);
        },
        col);
    c.ring(cx, cy, ri * 0.78f, s * 0.04f, withAlpha(darken(col, 0.3f), 0.5f));
}

void trophyIcon(Canvas& c, float cx, float cy, float s, Color col) {
    const float cupW = s * 0.5f, top = cy - s * 0.36f;
    // The handles go first so that the bowl covers their inner halves.
    c.ring(cx - cupW * 0.5f, top + s * 0.14f, s * 0.1f, s * 0.05f, col);
    c.ring(cx + cupW * 0.5f, top + s * 0.14f, s * 0.1f, s * 0.05f, col);
    c.fill(
        {cx - cupW / 2, top, cupW, s * 0.4f},
        [=](float x, float y) {
            // The circle's centre is on the box's top edge, which leaves the lower half as the
            // bowl.
            const float d = sdf::circle(x, y, cx, top, cupW / 2);
            return std::max(d, top - y);
        },
        col);
    // Starts at 0.2 s, above the bowl's lowest point at 0.25 s, so no gap opens between them.
    c.roundRect({cx - s * 0.05f, top + s * 0.2f, s * 0.1f, s * 0.3f}, 1, col);
    c.roundRect({cx - s * 0.2f, top + s * 0.48f, s * 0.4f, s * 0.1f}, s * 0.03f, col);
    c.roundRect({cx - s * 0.14f, top + s * 0.42f, s * 0.28f, s * 0.08f}, s * 0.02f, darken(col, 0.15f));
}

void giftIcon(Canvas& c, float cx, float cy, float s, Color box, Color ribbon) {
    const float w = s * 0.72f, h = s * 0.5f, top = cy - s * 0.12f;
    c.roundRect({cx - w / 2, top, w, h}, s * 0.05f, vgrad(top, lighten(box, 0.15f), top + h, darken(box, 0.15f)));
    c.roundRect({cx - w * 0.56f, top - s * 0.14f, w * 1.12f, s * 0.17f}, s * 0.04f, lighten(box, 0.08f));
    // Runs from the lid's top to the bottom of the box, so it has to follow both.
    c.roundRect({cx - s * 0.06f, top - s * 0.14f, s * 0.12f, h + s * 0.14f}, 1, ribbon);
    c.ring(cx - s * 0.12f, top - s * 0.22f, s * 0.09f, s * 0.05f, ribbon);
    c.ring(cx + s * 0.12f, top - s * 0.22f, s * 0.09f, s * 0.05f, ribbon);
}

void tableIcon(Canvas& c, float cx, float cy, float s, bool muted) {
    const Color felt = muted ? rgb(0x4E5A55) : pal::feltLight;
    const Color rim = muted ? rgb(0x5A524C) : pal::wood;
    c.shadow({cx - s * 0.4f, cy - s * 0.28f + 3, s * 0.8f, s * 0.56f}, s * 0.14f, 6, withAlpha(pal::black, 0.4f));
    c.roundRect({cx - s * 0.4f, cy - s * 0.28f, s * 0.8f, s * 0.56f}, s * 0.14f,
                vgrad(cy - s * 0.28f, lighten(rim, 0.15f), cy + s * 0.28f, darken(rim, 0.2f)));
    c.roundRect({cx - s * 0.35f, cy - s * 0.23f, s * 0.7f, s * 0.46f}, s * 0.1f,
                radial(cx, cy, s * 0.45f, lighten(felt, 0.12f), darken(felt, 0.15f)));
    const Color tileC = muted ? rgb(0xB8B2A8) : pal::ivory;
    // For s = 100 the tiles are 5.5 wide at steps of 7, from -10 to 9.5 around cx.
    for (int i = 0; i < 3; ++i)
        c.roundRect({cx - s * 0.1f + i * s * 0.07f, cy - s * 0.05f, s * 0.055f, s * 0.08f}, 1.5f, tileC);
}

}  // namespace assetgen
