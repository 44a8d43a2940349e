// Room list, table list, footer bar, create-table popup and daily bonus.
#include "Art.h"
#include "Widgets.h"

namespace assetgen {

namespace {
// The width limit leaves 8 units free at each side: 304 for a 320-wide picture, 404 for a 420-wide
// one.
void title(Canvas& c, Fonts& f, const std::string& text, float size) {
    TextStyle st;
    st.size = size, st.color = pal::gold, st.shadow = withAlpha(pal::black, 0.6f), st.maxWidth = c.w() - 16;
    drawText(c, f, text, c.w() / 2, c.h() / 2, st);
}

// The index is the name's position in the footer list of lobbyArt, so that list and these cases
// must keep the same order. Index 3 takes the default branch, as would any value outside 0 to 2.
void footerIcon(Canvas& c, int which) {
    c.roundRect({4, 4, 92, 72}, 18,
                vgrad(4, withAlpha(lighten(pal::panel, 0.12f), 0.85f), 76, withAlpha(pal::panel, 0.85f)));
    c.roundRectStroke({4, 4, 92, 72}, 18, 1.5f, withAlpha(pal::white, 0.14f));
    const float cx = 50, cy = 40;
    switch (which) {
        case 0:
            // The dimmer figure goes first, 18 units to the left, so the bright one overlaps it
            // and stands in front.
            personIcon(c, cx - 10, cy + 2, 40, withAlpha(pal::cream, 0.7f));
            personIcon(c, cx + 8, cy + 4, 44, pal::cream);
            break;
        case 1: trophyIcon(c, cx, cy + 4, 60, pal::gold); break;
        case 2: gearIcon(c, cx, cy, 46, pal::cream); break;
        default: star(c, cx, cy + 1, 24, vgrad(16, rgb(0xFFE08A), 64, pal::goldDeep)); break;
    }
}

// A chair at one side of the table picture: 0 bottom, 1 right, 2 top, 3 left.
void seatMark(Canvas& c, int side) {
    const Color col = pal::cream;
    const float cx = 15, cy = 15;
    // Seat square with its back on the side away from the table.
    c.roundRect({7, 7, 16, 16}, 4, col);
    // Every bar is 5 thick and touches the square, which spans 7 to 23. For side 0 it starts at y
    // 23; for side 2 it ends at 2 + 5 = 7.
    Box back;
    switch (side) {
        case 0: back = {5, 23, 20, 5}; break;
        case 1: back = {23, 5, 5, 20}; break;
        case 2: back = {5, 2, 20, 5}; break;
        default: back = {2, 5, 5, 20}; break;
    }
    c.roundRect(back, 2.5f, col);
    c.circle(cx, cy, 3, withAlpha(pal::green, 0.9f));
}
}  // namespace

// Collects names, sizes and drawing callbacks; nothing is painted here. The callbacks leave with
// the returned group and run later, so they must hold copies, not references to locals of this
// function.
Group lobbyArt() {
    Group g{"lobby", {}};
    auto add = [&](std::string name, float w, float h, std::function<void(Canvas&, Fonts&)> d) {
        g.items.push_back({std::move(name), w, h, std::move(d)});
    };
    add("room_list_title", 320, 60, [](Canvas& c, Fonts& f) { title(c, f, "ODALAR", 44); });
    // The pill's left cap is centred on the picture's place (80 units at 10, 10), so the ring
    // around the picture and the pill's outline are one line there.
    add("footer_button_profile", 300, 100, [](Canvas& c, Fonts&) {
        // The radius 42 is half the height 84, which makes both ends half circles. The left one is
        // centred at 8 + 42 = 50 both ways, the centre the circle and ring below use, so these
        // numbers have to move together.
        c.roundRect({8, 8, 290, 84}, 42,
                    vgrad(8, withAlpha(lighten(pal::panel, 0.12f), 0.85f), 92, withAlpha(pal::panel, 0.85f)));
        c.roundRectStroke({8, 8, 290, 84}, 42, 1.5f, withAlpha(pal::gold, 0.5f));
        c.circle(50, 50, 40, withAlpha(pal::black, 0.5f));
        c.ring(50, 50, 41, 3, pal::gold);
    });
    add("room_list_renderer_bg", 260, 330, [](Canvas& c, Fonts&) {
        c.shadow({10, 12, 240, 312}, 24, 8, withAlpha(pal::black, 0.5f));
        c.roundRect({6, 6, 248, 316}, 24, vgrad(6, rgb(0x33574F), 322, rgb(0x173029)));
        c.roundRectStroke({6, 6, 248, 316}, 24, 2, withAlpha(pal::gold, 0.6f));
        tableIcon(c, 130, 130, 190, false);
        c.roundRect({20, 214, 220, 96}, 14, withAlpha(pal::black, 0.3f));
    });
    add("room_list_playnow", 220, 70, [](Canvas& c, Fonts& f) { labelButton(c, f, pal::green, "HEMEN OYNA", 28); });
    add("footer_button_buy", 200, 60, [](Canvas& c, Fonts& f) {
        button(c, pal::gold);
        // The chip spans x 14 to 46. A label centred at 118 and at most 140 wide starts no further
        // left than 48, so the two stay apart.
        chip(c, 30, 27, 16, pal::red);
        TextStyle st;
        st.size = 26, st.color = rgb(0x4A2A08), st.maxWidth = 140;
        drawText(c, f, "ÇİP AL", 118, 27, st);
    });
    const char* footer[] = {"footer_button_friends", "footer_button_leaderboard", "footer_button_settings",
                            "footer_rate_us_button"};
    // The index is captured by value because the loop variable is gone by the time the callback
    // runs.
    for (int i = 0; i < 4; ++i) add(footer[i], 100, 80, [i](Canvas& c, Fonts&) { footerIcon(c, i); });
    add("gamelist_button_createtable", 220, 70,
        [](Canvas& c, Fonts& f) { labelButton(c, f, pal::orange, "MASA AÇ", 30); });
    add("divider_vertical", 2, 400, [](Canvas& c, Fonts&) {
        c.fillAll(withAlpha(pal::white, 0.3f));
        // Scales the opacity already drawn, so it has to follow the fill. The factor rises from 0
        // at the top to 1 at y 60 and falls again from y 340; at y 30 it is 0.5.
        c.mask([](float, float y) { return std::min({1.0f, y / 60, (400 - y) / 60}); });
    });
    add("gamelist_shadow_left", 30, 520,
        [](Canvas& c, Fonts&) { c.fillAll(hgrad(0, withAlpha(pal::black, 0.6f), 30, withAlpha(pal::black, 0))); });
    add("gamelist_renderer_bg", 220, 170, [](Canvas& c, Fonts&) {
        c.roundRect({4, 4, 212, 162}, 18,
                    vgrad(4, withAlpha(rgb(0x2E4A44), 0.92f), 166, withAlpha(rgb(0x1A2C28), 0.92f)));
        c.roundRectStroke({4, 4, 212, 162}, 18, 2, withAlpha(pal::gold, 0.45f));
        tableIcon(c, 110, 86.5f, 90, false);
    });
    add("gamelist_renderer_bg_active", 220, 170, [](Canvas& c, Fonts&) {
        c.roundRect({4, 4, 212, 162}, 18, withAlpha(rgb(0x2E2B29), 0.92f));
        c.roundRectStroke({4, 4, 212, 162}, 18, 2, withAlpha(pal::white, 0.15f));
        tableIcon(c, 110, 86.5f, 90, true);
    });
    for (int s = 0; s < 4; ++s)
        add("gamelist_renderer_seat" + std::to_string(s), 30, 30, [s](Canvas& c, Fonts&) { seatMark(c, s); });
    add("create_game_btn_ok", 200, 70, [](Canvas& c, Fonts& f) { labelButton(c, f, pal::green, "TAMAM", 30); });
    add("divider_vertical_down", 2, 300,
        [](Canvas& c, Fonts&) { c.fillAll(vgrad(0, withAlpha(pal::white, 0.4f), 300, withAlpha(pal::white, 0))); });
    add("slider_track", 560, 24, [](Canvas& c, Fonts&) {
        c.roundRect({1, 2, 558, 20}, 10, withAlpha(pal::black, 0.6f));
        c.roundRect({1, 2, 558, 8}, 4, withAlpha(pal::black, 0.4f));
        c.roundRectStroke({1, 2, 558, 20}, 10, 1.5f, withAlpha(pal::gold, 0.5f));
    });
    add("daily_bonus_title", 420, 80, [](Canvas& c, Fonts& f) { title(c, f, "GÜNLÜK BONUS", 50); });
    add("daily_bonus_chips", 160, 110, [](Canvas& c, Fonts&) {
        const Color cols[] = {pal::red, pal::blue, pal::green};
        // The middle stack has four chips, the outer ones three, and stands 6 higher: its top chip
        // is centred at y 86 - 36 - 6 = 44, the others' at 62.
        for (int stack = 0; stack < 3; ++stack)
            for (int i = 0; i < 4 - (stack == 1 ? 0 : 1); ++i)
                chip(c, 40.0f + stack * 40, 86.0f - i * 12 - (stack == 1 ? 6 : 0), 24, cols[stack]);
    });
    add("daily_bonus_underliner", 100, 8, [](Canvas& c, Fonts&) { c.roundRect({0, 0, 100, 8}, 4, rgb(0x2AFE78)); });
    // 3-slice.
    add("daily_bonus_friend_bg", 60, 80, [](Canvas& c, Fonts&) {
        // Corners of 18 reach x 19 and 41, leaving 22 plain units between them to be stretched.
        c.roundRect({1, 1, 58, 78}, 18, withAlpha(pal::black, 0.45f));
        c.roundRectStroke({1, 1, 58, 78}, 18, 1.5f, withAlpha(pal::white, 0.12f));
    });
    return g;
}

}  // namespace assetgen
