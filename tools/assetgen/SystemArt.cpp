// Modal dialog, sign-in buttons, the list loader label and the connection overlays.
#include <numbers>

#include "Art.h"
#include "Widgets.h"

namespace assetgen {

Group systemArt() {
    Group g{"system", {}};
    auto add = [&](std::string name, float w, float h, std::function<void(Canvas&, Fonts&)> d) {
        g.items.push_back({std::move(name), w, h, std::move(d)});
    };
    add("dialog_bg", 640, 400, [](Canvas& c, Fonts&) {
        c.shadow({12, 14, 616, 374}, 26, 10, withAlpha(pal::black, 0.55f));
        c.roundRect({10, 8, 620, 376}, 26, pal::goldDeep);
        c.roundRect({12, 10, 616, 372}, 24, vgrad(10, pal::navyLight, 382, pal::navy));
        c.roundRect({12, 10, 616, 84}, 24, vgrad(10, withAlpha(pal::white, 0.14f), 94, withAlpha(pal::white, 0.04f)));
        c.line(40, 94, 600, 94, 2, withAlpha(pal::gold, 0.55f));
    });
    // The green of the other green buttons: deep enough under the white label.
    add("dialog_btn_green", 220, 70, [](Canvas& c, Fonts&) { button(c, pal::green); });
    add("dialog_btn_red", 220, 70, [](Canvas& c, Fonts&) { button(c, pal::red); });
    add("mask_circle_90", 90, 90, [](Canvas& c, Fonts&) { c.circle(45, 45, 44.5f, pal::white); });
    // Stands in for a profile picture that has not come (or never will): the person silhouette
    // of the seat frames, edge to edge so a square place and a round cut of it both read whole.
    add("picture_placeholder", 90, 90, [](Canvas& c, Fonts&) {
        c.fillAll(vgrad(0, lighten(pal::panel, 0.12f), 90, pal::panel));
        personIcon(c, 45, 50, 62, withAlpha(pal::white, 0.35f));
    });
    add("flat_loading", 240, 40, [](Canvas& c, Fonts& f) {
        TextStyle st;
        st.size = 28, st.face = Face::Bold, st.color = pal::cream;
        drawText(c, f, "Yükleniyor", 120, 20, st);
    });
    add("login_btn_facebook", 420, 90, [](Canvas& c, Fonts& f) {
        button(c, rgb(0x3F63B5));
        c.circle(58, 41, 25, withAlpha(pal::white, 0.18f));
        personIcon(c, 58, 41, 40, pal::white);
        TextStyle st;
        st.size = 34, st.shadow = withAlpha(pal::black, 0.35f);
        drawText(c, f, "Giriş Yap", 240, 41, st);
    });
    add("login_btn_guest", 420, 90,
        [](Canvas& c, Fonts& f) { labelButton(c, f, rgb(0x7A736D), "Misafir Girişi", 34); });
    add("network_restored", 100, 100, [](Canvas& c, Fonts&) {
        c.circle(50, 52, 46, withAlpha(pal::black, 0.35f));
        c.circle(50, 50, 46, radial(42, 36, 60, lighten(pal::green, 0.2f), pal::greenDeep));
        tick(c, 50, 51, 48, 9, pal::white);
    });
    // Searching: the wifi arcs appear one by one.
    for (int i = 0; i < 4; ++i) {
        add("network_anim_" + std::to_string(i), 100, 100, [i](Canvas& c, Fonts&) {
            const float cx = 50, cy = 76;
            c.circle(50, 50, 48, withAlpha(pal::panel, 0.75f));
            c.circle(cx, cy, 6, i >= 0 ? pal::white : withAlpha(pal::white, 0.25f));
            for (int a = 1; a <= 3; ++a) {
                const Color col = a <= i ? pal::white : withAlpha(pal::white, 0.18f);
                const float r = 12.0f + a * 13;
                c.fill(
                    {0, 0, 100, 100}, [=](float x, float y) { return sdf::arc(x, y, cx, cy, r, 7, -kPi / 4, kPi / 2); },
                    col);
            }
        });
    }
    return g;
}

}  // namespace assetgen
