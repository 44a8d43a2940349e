// Chat, profile card, friends, chip store, settings and the rate-us popup.
#include "Art.h"
#include "Widgets.h"

namespace assetgen {

// Every entry pairs a name and size with a callback that paints it later. Three local helpers
// share the work: labelled and closeButton each build a callback and pass it to add, which stores
// it in the group.
Group socialArt() {
    Group g{"social", {}};
    // The reference to the group is good only while this function runs, so add must not be kept in
    // a callback.
    auto add = [&](std::string name, float w, float h, std::function<void(Canvas&, Fonts&)> d) {
        g.items.push_back({std::move(name), w, h, std::move(d)});
    };
    auto labelled = [&](std::string name, float w, float h, Color base, std::string label, float size) {
        // Copies the colour, label and size into the callback, since these parameters are gone
        // when it is called.
        add(std::move(name), w, h, [=](Canvas& c, Fonts& f) { labelButton(c, f, base, label, size); });
    };
    auto closeButton = [&](std::string name, float s) {
        add(std::move(name), s, s, [s](Canvas& c, Fonts&) {
            // The measures follow from the side s, apart from small fixed insets. For s = 44 the
            // face has radius 20 at 22, 22; the shadow, 1.5 lower, ends at 43.5 and so stays
            // within the picture.
            c.circle(s / 2, s / 2 + 1.5f, s / 2 - 2, withAlpha(pal::black, 0.4f));
            c.circle(s / 2, s / 2, s / 2 - 2,
                     radial(s / 2, s * 0.3f, s * 0.7f, lighten(pal::red, 0.15f), pal::redDeep));
            c.ring(s / 2, s / 2, s / 2 - 3, 2, withAlpha(pal::white, 0.5f));
            crossMark(c, s / 2, s / 2, s * 0.34f, s * 0.09f, pal::white);
        });
    };

    labelled("chat_button_close", 120, 60, rgb(0x5E534C), "KAPAT", 26);
    add("chat_predefined_renderer_bg", 320, 70, [](Canvas& c, Fonts&) {
        c.roundRect({2, 3, 316, 64}, 14, withAlpha(pal::white, 0.10f));
        c.roundRectStroke({2, 3, 316, 64}, 14, 1.5f, withAlpha(pal::white, 0.18f));
    });
    add("profile_image_container", 110, 110, [](Canvas& c, Fonts&) {
        // Only rings are painted, so the middle stays transparent for whatever is shown behind it.
        c.ring(55, 55, 49, 8, vgrad(0, rgb(0xFFE08A), 110, pal::goldDeep));
        c.ring(55, 55, 45, 1.2f, withAlpha(pal::black, 0.4f));
    });
    add("profile_ranking_bg", 240, 90, [](Canvas& c, Fonts&) {
        c.roundRect({2, 2, 236, 86}, 14, withAlpha(pal::black, 0.4f));
        c.roundRectStroke({2, 2, 236, 86}, 14, 1.5f, withAlpha(pal::gold, 0.4f));
        c.line(20, 44, 220, 44, 1, withAlpha(pal::white, 0.12f));
    });
    labelled("profile_btn_add", 180, 60, pal::green, "EKLE", 28);
    labelled("profile_btn_remove", 180, 60, pal::red, "SİL", 28);
    labelled("profile_btn_mute", 180, 60, rgb(0x7A736D), "SUSTUR", 28);
    labelled("profile_btn_unmute", 180, 60, pal::blue, "SESİ AÇ", 28);
    labelled("profile_btn_report", 180, 60, pal::orange, "ŞİKAYET", 28);
    // Under the three complaint types (200 units each, 5 below the strip's top): each type's
    // place is marked, so an unselected one still reads as an option; the selected pill covers it.
    add("profile_report_type_bg", 600, 90, [](Canvas& c, Fonts&) {
        c.roundRect({2, 2, 596, 86}, 20, withAlpha(pal::black, 0.35f));
        c.roundRectStroke({2, 2, 596, 86}, 20, 1.5f, withAlpha(pal::white, 0.12f));
        // Each pill is centred in its 200-unit column with 12 free on both sides: 12 to 188, 212
        // to 388 and 412 to 588. The radius is half the height, giving round ends.
        for (int i = 0; i < 3; ++i)
            c.roundRectStroke({12.f + 200.f * float(i), 11, 176, 64}, 32, 2, withAlpha(pal::white, 0.3f));
    });
    labelled("profile_btn_send_report", 220, 70, pal::green, "GÖNDER", 30);
    // Vertical 3-slice along the screen's height; opaque, as the footer lies beneath it.
    add("friendlist_bg", 380, 90, [](Canvas& c, Fonts&) {
        c.roundRect({0, 0, 380, 90}, 24, vgrad(0, lighten(pal::panel, 0.08f), 90, pal::panel));
        // Inset by 1, half the line width, so the border is not cut at the picture's edge.
        c.roundRectStroke({1, 1, 378, 88}, 24, 2, withAlpha(pal::gold, 0.4f));
    });
    labelled("friend_list_button_join", 110, 50, pal::green, "KATIL", 24);
    closeButton("friend_notif_btn_close", 44);
    add("buy_chips_renderer_horizontal", 620, 70, [](Canvas& c, Fonts&) {
        c.roundRect({2, 3, 616, 64}, 14, vgrad(3, withAlpha(pal::white, 0.14f), 67, withAlpha(pal::white, 0.06f)));
        c.roundRectStroke({2, 3, 616, 64}, 14, 1.5f, withAlpha(pal::gold, 0.45f));
        chip(c, 40, 33, 20, pal::red);
        // The blue chip comes second and so lies over the red one, 12 to the right and 4 lower.
        chip(c, 52, 37, 20, pal::blue);
        c.roundRect({470, 12, 136, 46}, 12, vgrad(12, lighten(pal::green, 0.15f), 58, pal::greenDeep));
    });
    closeButton("create_game_btn_close", 64);
    // 3-slice.
    add("setting_option_bg", 60, 80, [](Canvas& c, Fonts&) {
        c.roundRect({1, 2, 58, 76}, 16, withAlpha(pal::black, 0.42f));
        c.roundRectStroke({1, 2, 58, 76}, 16, 1.5f, withAlpha(pal::white, 0.12f));
    });
    labelled("settings_btn_logout", 320, 70, pal::red, "ÇIKIŞ YAP", 30);
    // The longer label gets a smaller size to fit the same 320 units.
    labelled("settings_btn_report", 320, 70, pal::blue, "HATA VE GÖRÜŞ BİLDİR", 24);
    add("rate_star", 80, 80, [](Canvas& c, Fonts&) {
        // The shadow is the same star 2 units lower, and it must come first so that the bright
        // star covers the rest of it.
        star(c, 40, 43, 37, withAlpha(pal::black, 0.3f));
        star(c, 40, 41, 37, vgrad(6, rgb(0xFFE48F), 76, pal::goldDeep));
        starOutline(c, 40, 41, 37, 2, withAlpha(rgb(0xFFF4CC), 0.8f));
    });
    add("rate_star_deselected", 80, 80, [](Canvas& c, Fonts&) {
        // Shares its centre with rate_star, so a star does not jump when its state changes.
        star(c, 40, 41, 37, withAlpha(pal::black, 0.3f));
        starOutline(c, 40, 41, 35, 4, pal::gold);
    });
    labelled("rate_button_later", 200, 70, rgb(0x7A736D), "DAHA SONRA", 26);
    return g;
}

}  // namespace assetgen
