// Full-screen pictures (plain PNGs) and the pictures the program embeds.
#include <algorithm>
#include <cmath>
#include <filesystem>

#include "Art.h"
#include "Embedded.h"
#include "Output.h"
#include "Widgets.h"

namespace assetgen {

namespace {
// Shared by the lobby background and the splash, which has to know the full width to line up with
// it.
constexpr float kBackgroundWidth = 1136;

// Stable per-position grain in [-1, 1].
float grain(float x, float y) {
    // Doubling before the cast gives one value for each half-unit cell. The products are unsigned,
    // so they wrap around without undefined behaviour.
    std::uint32_t h = static_cast<std::uint32_t>(static_cast<int>(x * 2)) * 73856093u ^
                      static_cast<std::uint32_t>(static_cast<int>(y * 2)) * 19349663u;
    h ^= h >> 13, h *= 0x5bd1e995u, h ^= h >> 15;
    // The low 16 bits, 0 to 65535, are scaled to 0 to 2 and then shifted to -1 to 1.
    return (h & 0xFFFF) / 32767.5f - 1.0f;
}

// The lobby background as the middle part of a picture `fullW` wide: the splash, narrower than
// the widest screens, is that middle part, so no seam shows where it meets the background.
void lobbyBackground(Canvas& c, float fullW = 0) {
    const float w = c.w(), h = c.h();
    // ox is how far this canvas starts inside the full picture: (1136 - 960) / 2 = 88 for the
    // splash, 0 when no wider picture is given. Patterns add it to x, gradients subtract it from
    // their centre, and gradient radii use the full width fw.
    const float ox = fullW > w ? (fullW - w) / 2 : 0;
    const float fw = w + 2 * ox;
    c.fillAll(radial(fw / 2 - ox, h * 0.35f, fw * 0.75f, rgb(0x1D5560), rgb(0x0A1E25)));
    // A faint lattice of diamonds, like a kilim.
    c.fill(
        {0, 0, w, h},
        [ox](float x, float y) {
            // x + y and x - y turn the grid by 45 degrees. Adding 4096 keeps x - y positive for
            // fmod, and as it is 64 * 64 it does not shift the pattern. Values below zero lie on a
            // line.
            const float s = 64;
            x += ox;
            const float u = std::fmod(x + y, s), v = std::fmod(x - y + 4096, s);
            return std::min(std::abs(u - s / 2), std::abs(v - s / 2)) - 0.8f;
        },
        withAlpha(rgb(0x7FD1C8), 0.05f));
    c.fill(
        {0, 0, w, h},
        [ox](float x, float y) {
            // The half-step shift brings u and v into -32 to 32 around the middle of each lattice
            // cell, so a small mark lands there.
            const float s = 64;
            x += ox;
            const float u = std::fmod(x + y + s / 2, s) - s / 2, v = std::fmod(x - y + 4096 + s / 2, s) - s / 2;
            return std::abs(u) + std::abs(v) - 5;
        },
        withAlpha(pal::gold, 0.05f));
    // Laid on last so that the darkening towards the edges covers the lattice too.
    c.fillAll(radial(fw / 2 - ox, h / 2, fw * 0.7f, withAlpha(pal::black, 0), withAlpha(pal::black, 0.45f)));
}

void feltTable(Canvas& c) {
    const float w = c.w(), h = c.h();
    c.fillAll(radial(w / 2, h * 0.45f, w * 0.62f, rgb(0x2A8462), pal::feltDark));
    // Felt grain.
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) {
            const float n = grain(x / c.k(), y / c.k());
            c.blend(x, y, n > 0 ? pal::white : pal::black, std::abs(n) * 0.035f);
        }
    // A thin inlaid line round the playing area. On the wide screens its sides run at the screen's
    // edges, where the side seats and the double and chat buttons stand: there the line fades out,
    // so it never runs behind them.
    const Box inlay{40, 24, w - 80, h - 48};
    const Color ink = withAlpha(rgb(0xBFE8C8), 0.12f);
    constexpr float gapTop = 150, gapBottom = 392, fade = 28, thickness = 2;
    for (int y = 0; y < c.height(); ++y) {
        const float dy = (y + 0.5f) / c.k();
        const float shown = std::clamp(std::max(gapTop - dy, dy - gapBottom) / fade, 0.0f, 1.0f);
        if (shown <= 0) continue;
        for (int x = 0; x < c.width(); ++x) {
            const float dx = (x + 0.5f) / c.k();
            const float d = std::abs(sdf::roundRect(dx, dy, inlay, 60) + thickness / 2) - thickness / 2;
            const float cov = std::clamp(0.5f - d * c.k(), 0.0f, 1.0f) * shown;
            if (cov > 0) c.blend(x, y, ink, cov);
        }
    }
    c.fillAll(radial(w / 2, h / 2, w * 0.68f, withAlpha(pal::black, 0), withAlpha(pal::black, 0.5f)));
}

void splash(Canvas& c, Fonts& f) {
    const float w = c.w(), h = c.h();  // 960 x 640 in design units
    lobbyBackground(c, kBackgroundWidth);
    // A fan of tiles above the name.
    const char* digits[] = {"3", "7", "11", "13", "1"};
    const Color cols[] = {pal::tileRed, pal::tileBlue, pal::tileBlack, pal::tileYellow, pal::tileRed};
    for (int i = 0; i < 5; ++i) {
        // The middle tile is highest and each step outwards drops by 14. Five tiles 82 apart and
        // 72 wide span 400, centred on the canvas.
        const float x = w / 2 - 200 + i * 82, y = h / 2 - 190 + std::abs(i - 2) * 14;
        c.shadow({x + 4, y + 8, 72, 90}, 10, 8, withAlpha(pal::black, 0.5f));
        miniTile(c, {x, y, 72, 96}, cols[i], digits[i], &f);
    }
    TextStyle st;
    st.size = 120, st.color = pal::gold, st.shadow = withAlpha(pal::black, 0.7f);
    drawText(c, f, "KESTROVA", w / 2, h / 2 + 40, st);
    TextStyle sub;
    sub.size = 32, sub.face = Face::Light, sub.color = pal::cream;
    drawText(c, f, "OKEY", w / 2, h / 2 + 130, sub);
}

void progressCircle(Canvas& c) {
    const float r = c.w() / 2;
    c.circle(r, r, r - 1, withAlpha(pal::black, 0.55f));
    c.ring(r, r, r - 5, 4, withAlpha(pal::gold, 0.9f));
}
}  // namespace

Group largeArt() {
    Group g{"", {}};
    g.items.push_back({"kestrova_bg_hd", kBackgroundWidth, 640, [](Canvas& c, Fonts&) { lobbyBackground(c); }});
    g.items.push_back({"game_table", 1136, 640, [](Canvas& c, Fonts&) { feltTable(c); }});
    return g;
}

void writeEmbedded(const std::string& dir, Fonts& fonts) {
    std::filesystem::create_directories(dir);
    // Design units match the 2x pixels: scale 2 gives a 960 x 640 splash, scale 1 gives 480 x 320
    // from the same drawing code.
    for (const int scale : {1, 2}) {
        const float k = scale == 2 ? 1.0f : 0.5f;
        Canvas s(static_cast<int>(960 * k), static_cast<int>(640 * k), k);
        splash(s, fonts);
        writeJpeg(dir + "/splash_" + std::to_string(scale) + "x.jpg", s, 90);
        Canvas p(static_cast<int>(120 * k), static_cast<int>(120 * k), k);
        progressCircle(p);
        // PNG keeps the transparency around the circle, which writeJpeg would flatten.
        writePng(dir + "/progress_circle_" + std::to_string(scale) + "x.png", p);
    }
}

}  // namespace assetgen
