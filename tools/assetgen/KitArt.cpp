// Panels, slice textures and control skins of the UI kit and the theme. Slice textures keep
// their corners inside the caps of their grids and stay uniform across the stretched band.
#include "Art.h"
#include "Widgets.h"

namespace assetgen {

// Each entry pairs a name and size with a drawing function that runs later, on a canvas the caller
// supplies. Inside a drawing the calls stack bottom to top, so shadows come first and outlines
// last.
Group kitArt() {
    Group g{"kit", {}};
    auto add = [&](std::string name, float w, float h, std::function<void(Canvas&, Fonts&)> d) {
        g.items.push_back({std::move(name), w, h, std::move(d)});
    };

    // 9-slice, centre 60, 60, 20 x 20.
    add("panel_blue", 140, 140, [](Canvas& c, Fonts&) {
        // Three nested boxes make the rim: 2 units of deep gold, then 3 of gold, then the navy
        // face. Each radius shrinks by its inset (26, 24, 21), which keeps the corners concentric
        // and the rim even.
        const Box b{2, 2, 136, 136};
        c.roundRect(b, 26, pal::goldDeep);
        c.roundRect({4, 4, 132, 132}, 24, pal::gold);
        c.roundRect({7, 7, 126, 126}, 21, pal::navy);
        // The sheen fades to nothing at y = 57, above the centre band that starts at 60, so
        // stretching the panel doesn't stretch the highlight.
        c.roundRect({7, 7, 126, 50}, 21, vgrad(7, withAlpha(pal::navyLight, 0.9f), 57, withAlpha(pal::navyLight, 0)));
        c.roundRectStroke({9, 9, 122, 122}, 19, 1.2f, withAlpha(pal::white, 0.12f));
    });
    // 3-slice 20, 20, drawn at texture scale 1. Opaque: the banner and the overlays lie over
    // buttons and texts that must not show through.
    add("black_nine_scale", 60, 80, [](Canvas& c, Fonts&) { c.roundRect({0.5f, 0.5f, 59, 79}, 16, rgb(0x121212)); });
    // 9-slice 32, 32, 10 x 10.
    add("loader_9scale", 74, 74, [](Canvas& c, Fonts&) {
        c.roundRect({1, 1, 72, 72}, 18, withAlpha(rgb(0x222222), 0.88f));
        // roundRectStroke lays its whole width inside the box edge, so an outline on the same box
        // and radius as the fill doesn't make the shape larger.
        c.roundRectStroke({1, 1, 72, 72}, 18, 1.2f, withAlpha(pal::white, 0.12f));
    });
    // 9-slice 30, 30, 4 x 4.
    add("loader_white_9scale", 64, 64, [](Canvas& c, Fonts&) {
        // The corners end at 1 + 18 = 19, well inside the 30-unit caps.
        c.roundRect({1, 1, 62, 62}, 18, pal::cream);
        c.roundRectStroke({1, 1, 62, 62}, 18, 1.5f, withAlpha(pal::goldDeep, 0.5f));
    });
    // 3-slice 10, 10 at texture scale 1.
    add("list_heading_shade", 30, 24,
        [](Canvas& c, Fonts&) { c.fillAll(vgrad(0, withAlpha(pal::black, 0.75f), 24, withAlpha(pal::black, 0))); });
    add("divider_cool", 460, 2, [](Canvas& c, Fonts&) {
        c.fillAll(rgb(0x8CC8F0, 0.75f));
        // The mask multiplies pixels already there, so it must follow the fill. Alpha rises over
        // the first 80 units and falls over the last 80: half at x = 40, full from 80 to 380.
        c.mask([](float x, float) { return std::min({1.0f, x / 80, (460 - x) / 80}); });
    });
    add("divider_gray", 400, 1, [](Canvas& c, Fonts&) { c.fillAll(rgb(0x555555)); });
    add("btn_back", 90, 70, [](Canvas& c, Fonts&) {
        // The dark box reaches y = 68 and the face stops at 64, which leaves a 4-unit shadow below
        // the button.
        c.roundRect({2, 4, 86, 64}, 18, withAlpha(pal::black, 0.4f));
        c.roundRect({2, 2, 86, 62}, 18,
                    vgrad(2, withAlpha(lighten(pal::panel, 0.15f), 0.92f), 64, withAlpha(pal::panel, 0.92f)));
        c.roundRectStroke({2, 2, 86, 62}, 18, 1.5f, withAlpha(pal::white, 0.18f));
        c.polyline({50, 18, 34, 33, 50, 48}, 7, pal::white);
        // The shaft starts at 36, within the stroke of the chevron whose tip is at 34, so the two
        // join without a gap. Both are centred on y = 33, the middle of the face.
        c.line(36, 33, 62, 33, 7, pal::white);
    });
    add("btn_close_dark", 64, 64, [](Canvas& c, Fonts&) {
        c.circle(32, 34, 29, withAlpha(pal::black, 0.45f));
        c.circle(32, 32, 29, radial(32, 20, 40, lighten(pal::panel, 0.2f), pal::panel));
        // Unlike roundRectStroke, ring centres its width on the radius: 28 with a width of 2
        // covers 27 to 29 and ends at the disc's edge.
        c.ring(32, 32, 28, 2, withAlpha(pal::white, 0.25f));
        crossMark(c, 32, 32, 22, 5.5f, pal::white);
    });
    add("check_gray", 48, 48, [](Canvas& c, Fonts&) {
        c.roundRect({3, 3, 42, 42}, 9, withAlpha(pal::black, 0.35f));
        c.roundRectStroke({3, 3, 42, 42}, 9, 3, rgb(0xA8A29C));
    });
    add("check_selected", 48, 48, [](Canvas& c, Fonts&) {
        // Box and frame match check_gray in place and size, so swapping the two changes the colour
        // and adds the tick without a jump.
        c.roundRect({3, 3, 42, 42}, 9, withAlpha(pal::black, 0.35f));
        c.roundRectStroke({3, 3, 42, 42}, 9, 3, rgb(0x3CF255));
        tick(c, 24, 25, 28, 5.5f, rgb(0x3CF255));
    });
    // 9-slice 20, 20, 20 x 20.
    add("textinput_scale3", 60, 60, [](Canvas& c, Fonts&) {
        c.roundRect({1, 1, 58, 58}, 12, rgb(0x9A948E));
        c.roundRect({3, 3, 54, 54}, 10, pal::white);
        // The inner shade turns white by y = 11, before the stretched band starts at 20.
        c.roundRect({3, 3, 54, 8}, 10, vgrad(3, rgb(0xE8E4DE), 11, pal::white));
    });
    // Inset from its 200-unit place, so the last type's pill keeps clear of the strip's edge.
    add("radio_report_selected", 200, 80, [](Canvas& c, Fonts&) {
        // A radius of 32 is half the height of 64, so the ends are full half circles.
        c.roundRect({12, 8, 176, 64}, 32, withAlpha(pal::black, 0.3f));
        c.roundRect({12, 6, 176, 64}, 32, vgrad(6, pal::white, 70, pal::cream));
        c.roundRectStroke({12, 6, 176, 64}, 32, 2, pal::gold);
    });
    add("slider_thumb", 60, 60, [](Canvas& c, Fonts&) {
        c.circle(30, 32, 27, withAlpha(pal::black, 0.4f));
        c.circle(30, 30, 27, pal::gold);
        // The gradient's centre sits up and left of the knob's, which puts the highlight there;
        // the gold left uncovered is a 5-unit rim.
        c.circle(30, 30, 22, radial(26, 24, 30, pal::white, rgb(0xE4DED4)));
        c.circle(30, 30, 6, withAlpha(pal::goldDeep, 0.8f));
    });
    add("rate_picker_button", 560, 60, [](Canvas& c, Fonts&) {
        c.roundRect({1, 2, 558, 57}, 14, withAlpha(pal::black, 0.45f));
        c.roundRect({1, 1, 558, 56}, 14, vgrad(1, lighten(pal::panel, 0.15f), 57, pal::panel));
        c.roundRectStroke({1, 1, 558, 56}, 14, 1.5f, withAlpha(pal::gold, 0.6f));
        // The arrow points down, and its 22 to 36 span is centred on y = 29, the middle of the
        // button's face.
        c.polygon({520, 22, 540, 22, 530, 36}, pal::gold);
    });
    // 9-slice 20, 20, 20 x 20: the rate-us picker's open list, the button's panel and gold.
    add("rate_picker_list_bg", 60, 60, [](Canvas& c, Fonts&) {
        c.roundRect({1, 1, 58, 58}, 14, vgrad(1, lighten(pal::panel, 0.1f), 59, pal::panel));
        c.roundRectStroke({1, 1, 58, 58}, 14, 1.5f, withAlpha(pal::gold, 0.6f));
    });
    // 3-slice 16, 48.
    add("toggle_track", 80, 60, [](Canvas& c, Fonts&) {
        c.roundRect({1, 1, 78, 58}, 14, rgb(0x141110));
        // The shade runs only downwards, so it stays even when the middle is stretched sideways.
        // The corners end at x = 15, inside the 16-unit cap.
        c.roundRect({1, 1, 78, 58}, 14, vgrad(1, withAlpha(pal::black, 0.5f), 20, withAlpha(pal::black, 0)));
        c.roundRectStroke({1, 1, 78, 58}, 14, 1.5f, withAlpha(pal::white, 0.16f));
    });
    add("toggle_thumb", 82, 62, [](Canvas& c, Fonts&) {
        c.roundRect({2, 4, 78, 56}, 13, pal::greenDeep);
        c.roundRect({2, 2, 78, 54}, 13, vgrad(2, lighten(pal::green, 0.2f), 56, pal::green));
        // The grip lines fall at x = 33, 41 and 49, centred on the 82-unit width. Change the count
        // or spacing and the start must move too.
        for (int i = 0; i < 3; ++i) c.line(33 + i * 8, 19, 33 + i * 8, 39, 3, withAlpha(pal::white, 0.55f));
    });
    // The same knob while the switch is off: grey, so green always means on.
    add("toggle_thumb_off", 82, 62, [](Canvas& c, Fonts&) {
        // Keep these boxes and grip lines equal to those of toggle_thumb, or the knob will appear
        // to shift when the switch changes.
        c.roundRect({2, 4, 78, 56}, 13, rgb(0x4A4540));
        c.roundRect({2, 2, 78, 54}, 13, vgrad(2, rgb(0x9A948E), 56, rgb(0x7A736D)));
        for (int i = 0; i < 3; ++i) c.line(33 + i * 8, 19, 33 + i * 8, 39, 3, withAlpha(pal::white, 0.45f));
    });
    // 3-slice 30, 30, height 80.
    add("footer_button_90", 90, 80, [](Canvas& c, Fonts&) {
        c.roundRect({1, 1, 88, 78}, 20,
                    vgrad(1, withAlpha(lighten(pal::panel, 0.1f), 0.7f), 79, withAlpha(pal::panel, 0.8f)));
        c.roundRectStroke({1, 1, 88, 78}, 20, 1.5f, withAlpha(pal::white, 0.12f));
    });
    add("footer_button_hover_90", 90, 80, [](Canvas& c, Fonts&) {
        // Same box and radius as footer_button_90, so hovering changes only colours and the
        // outline, which thickens inwards.
        c.roundRect({1, 1, 88, 78}, 20, vgrad(1, withAlpha(rgb(0x6A5A4E), 0.85f), 79, withAlpha(rgb(0x4A3D35), 0.9f)));
        c.roundRectStroke({1, 1, 88, 78}, 20, 2, withAlpha(pal::gold, 0.8f));
    });
    // The stored drawings capture nothing, so they stay valid after this function returns; only
    // the add helper refers to the local group.
    return g;
}

}  // namespace assetgen
