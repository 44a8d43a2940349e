// The generated asset set, loaded through the asset manager: every name the screens look up is
// present at both scales, frame sequences sort in frame order, slice textures fit their grids,
// fonts cover Turkish text and every sound is a playable WAV. The generator draws the same bytes
// on every run.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <utility>
#include <string>
#include <vector>

#include "platform/assets/AssetManager.h"
#include "platform/display/BitmapFont.h"
#include "platform/sdl/ImageCodec.h"

namespace fs = std::filesystem;
using platform::assets::AssetManager;

namespace {

const fs::path kAssets = KESTROVA_ASSET_DIR;

// Loads the whole set before it returns, so the tests can look names up at once. Font registration
// is switched off before loading; the font tests ask each manager for its own fonts.
std::unique_ptr<AssetManager> loadSet(float scale) {
    auto m = std::make_unique<AssetManager>(scale, std::make_shared<platform::sdl::SdlImageDecoder>());
    m->registerFonts = false;
    m->enqueueAssetRoot(kAssets);
    m->loadQueueNow();
    return m;
}

// Looked up by name at both scales in the first test below. A texture that a screen newly needs is
// checked only once it is added here. The frame sequences are not listed, as they have a test of
// their own.
const std::vector<std::string> kTextures = {
    // start-up
    "tile_bg",
    "tile_bg_with_bevel",
    "tile_bevel",
    "fake_okey",
    "kestrova_bg_hd",
    // kit and theme
    "panel_blue",
    "black_nine_scale",
    "loader_9scale",
    "loader_white_9scale",
    "list_heading_shade",
    "divider_cool",
    "divider_gray",
    "btn_back",
    "btn_close_dark",
    "check_gray",
    "check_selected",
    "textinput_scale3",
    "radio_report_selected",
    "slider_thumb",
    "rate_picker_button",
    "toggle_track",
    "toggle_thumb",
    "footer_button_90",
    "footer_button_hover_90",
    // dialog, sign-in, recovery
    "dialog_bg",
    "dialog_btn_green",
    "dialog_btn_red",
    "mask_circle_90",
    "flat_loading",
    "login_btn_facebook",
    "login_btn_guest",
    "network_restored",
    // table
    "game_table",
    "tile_pile_0",
    "tile_pile_1",
    "tile_pile_2",
    "tile_pile_3",
    "istaka",
    "game_info_cost_bg",
    "game_mid_tiles_bg",
    "game_button_back",
    "game_button_chat",
    "chat_notif_bg",
    "game_button_double",
    "game_button_show_tiles",
    "frame_bg",
    "btn_sit",
    "frame_double_icon",
    "frame_btn_gift",
    "chat_balloon_down",
    "chat_balloon_up",
    "tile_rotater",
    "notifier_inform_bg",
    "notifier_start_bg",
    "ingame_notif",
    "game_menu_bg",
    "game_menu_item_bg",
    "ending_anim_bg",
    "ending_anim_bg_risky",
    "ending_anim_circle",
    "game_thrown_tiles_bg",
    "gift_renderer_bg",
    "gift_renderer_bg_selected",
    "gift_btn_send_single",
    "gift_btn_send_table",
    "gift_tea",
    "gift_coffee",
    "gift_rose",
    "gift_cake",
    "gift_trophy",
    "gift_crown",
    // lobby
    "room_list_title",
    "footer_button_profile",
    "room_list_renderer_bg",
    "room_list_playnow",
    "footer_button_buy",
    "footer_button_friends",
    "footer_button_leaderboard",
    "footer_button_settings",
    "footer_rate_us_button",
    "gamelist_button_createtable",
    "divider_vertical",
    "gamelist_shadow_left",
    "gamelist_renderer_bg",
    "gamelist_renderer_bg_active",
    "gamelist_renderer_seat0",
    "gamelist_renderer_seat1",
    "gamelist_renderer_seat2",
    "gamelist_renderer_seat3",
    "create_game_btn_ok",
    "divider_vertical_down",
    "slider_track",
    "daily_bonus_title",
    "daily_bonus_chips",
    "daily_bonus_underliner",
    "daily_bonus_friend_bg",
    // social, store, settings
    "chat_button_close",
    "chat_predefined_renderer_bg",
    "profile_image_container",
    "profile_ranking_bg",
    "profile_btn_add",
    "profile_btn_remove",
    "profile_btn_mute",
    "profile_btn_unmute",
    "profile_btn_report",
    "profile_report_type_bg",
    "profile_btn_send_report",
    "friendlist_bg",
    "friend_list_button_join",
    "friend_notif_btn_close",
    "buy_chips_renderer_horizontal",
    "create_game_btn_close",
    "setting_option_bg",
    "settings_btn_logout",
    "settings_btn_report",
    "rate_star",
    "rate_star_deselected",
    "rate_button_later",
};

// Both sets are loaded once and shared by the tests of this suite, which only read them. A test
// that changed a manager would affect those that run after it.
class AssetSetTest : public ::testing::Test {
protected:
    // release hands each manager to a plain static pointer, and TearDownTestSuite deletes it. The
    // names give the scale: two is the 2x set and one the 1x set.
    static void SetUpTestSuite() {
        two = loadSet(2).release();
        one = loadSet(1).release();
    }
    static void TearDownTestSuite() {
        delete two;
        delete one;
    }
    // Size in pixels of the scale's own pictures.
    static std::pair<float, float> pixels(const AssetManager& m, const std::string& name) {
        // Textures report their size in stage units, so the scale is multiplied back in: 36 x 45
        // units at 2x are 72 x 90 pixels. A missing texture gives 0 x 0, which fails a size check
        // instead of dereferencing null.
        auto t = m.getTexture(name);
        if (!t) return {0, 0};
        return {t->width() * m.scaleFactor(), t->height() * m.scaleFactor()};
    }
    static inline AssetManager* two = nullptr;
    static inline AssetManager* one = nullptr;
};

TEST_F(AssetSetTest, EveryNamedTextureIsInBothScalesAtTheSameStageSize) {
    for (const auto& name : kTextures) {
        SCOPED_TRACE(name);
        const auto t2 = two->getTexture(name), t1 = one->getTexture(name);
        // These two stop the test, because the size checks below dereference both pointers.
        ASSERT_NE(t2, nullptr) << "missing at 2x";
        ASSERT_NE(t1, nullptr) << "missing at 1x";
        // One unit of slack allows for rounding. A 2x picture 25 pixels wide is 12.5 units, while
        // its 1x picture can only be 12 or 13.
        EXPECT_NEAR(t1->width(), t2->width(), 1.0);
        EXPECT_NEAR(t1->height(), t2->height(), 1.0);
    }
    // Catches a texture that exists at one scale only and is not in the list above.
    EXPECT_EQ(two->getTextureNames().size(), one->getTextureNames().size());
}

TEST_F(AssetSetTest, TileTexturesHaveTheRackSizeAndRoomForTheMark) {
    for (const char* name : {"tile_bg", "tile_bg_with_bevel", "tile_bevel"})
        EXPECT_EQ(pixels(*two, name), std::make_pair(72.f, 90.f)) << name;
    // The fake-okey mark sits at (16, 8) and must stay inside the tile.
    const auto [markW, markH] = pixels(*two, "fake_okey");
    // With the mark's left edge at 16 and its top at 8, it may be at most 56 pixels wide and 82
    // high.
    EXPECT_LE(16 + markW, 72);
    EXPECT_LE(8 + markH, 90);
    EXPECT_EQ(pixels(*two, "toggle_thumb"), std::make_pair(82.f, 62.f));
    EXPECT_EQ(pixels(*two, "profile_report_type_bg").first, 600);
    // The rack's slots lie inside 26, 2, 864 x 184.
    EXPECT_GE(pixels(*two, "istaka").first, 890);
    // The limits are the far edges of the slot area: 26 + 864 = 890 across and 2 + 184 = 186 down.
    EXPECT_GE(pixels(*two, "istaka").second, 186);
}

TEST_F(AssetSetTest, FrameSequencesSortInFrameOrderAndNothingElseSharesTheirPrefix) {
    struct Sequence {
        std::string prefix;
        std::size_t frames;  // 0: any number
    };
    // Only the timer has a fixed length; for the other two any number of frames above none will
    // do.
    for (const auto& seq : {Sequence{"timer", 90}, Sequence{"appleloader", 0}, Sequence{"network_anim", 0}}) {
        SCOPED_TRACE(seq.prefix);
        for (const AssetManager* m : {two, one}) {
            // Gives the names that start with the prefix, so a texture outside the sequence that
            // shares it also lands in this list and breaks the numbering below.
            const auto names = m->getTextureNames(seq.prefix);
            ASSERT_FALSE(names.empty());
            if (seq.frames) {
                EXPECT_EQ(names.size(), seq.frames);
            }
            // Lookups come in name order; the numbers must follow it one by one from 0.
            for (std::size_t i = 0; i < names.size(); ++i) {
                // Takes the digits at the end of the name: in "timer_07" the last other character
                // is at index 5, so the digits start at 6 and read 7. Without padding, "timer_10"
                // would sort before "timer_2" and fail at index 2. A name with no digits at the
                // end fails the next check.
                const std::string digits = names[i].substr(names[i].find_last_not_of("0123456789") + 1);
                ASSERT_FALSE(digits.empty()) << names[i];
                EXPECT_EQ(std::stoul(digits), i) << names[i];
                // Frames of one width let the animation change pictures without changing size.
                EXPECT_EQ(m->getTexture(names[i])->width(), m->getTexture(names[0])->width());
            }
        }
    }
    EXPECT_EQ(pixels(*two, "timer_00"), std::make_pair(118.f, 118.f));
}

TEST_F(AssetSetTest, SliceTexturesFitTheirGridsAndStretchWithoutSmearing) {
    // name, first region, stretched region along the long side (3-slice) or both sides (9-slice)
    struct Grid {
        // Measures are in pixels of the 2x set. A 9-slice texture stretches both ways and so has
        // two rows below, one for each direction.
        const char* name;
        float first, region;
        bool vertical;
    };
    const Grid grids[] = {
        {"panel_blue", 60, 20, false},
        {"panel_blue", 60, 20, true},
        {"loader_9scale", 32, 10, false},
        {"loader_9scale", 32, 10, true},
        {"loader_white_9scale", 30, 4, false},
        {"loader_white_9scale", 30, 4, true},
        {"textinput_scale3", 20, 20, false},
        {"textinput_scale3", 20, 20, true},
        {"black_nine_scale", 20, 20, false},
        {"list_heading_shade", 10, 10, false},
        {"toggle_track", 16, 48, false},
        {"footer_button_90", 30, 30, false},
        {"footer_button_hover_90", 30, 30, false},
    };
    for (const auto& g : grids) {
        const auto [w, h] = pixels(*two, g.name);
        // The side must hold both fixed ends and the stretched part: panel_blue needs 2 * 60 + 20
        // = 140 pixels.
        EXPECT_GE(g.vertical ? h : w, 2 * g.first + g.region) << g.name;
        // The stretched band repeats one line of pixels, else stretching smears a corner or a
        // gradient across the panel.
        for (const AssetManager* m : {two, one}) {
            // Turns the 2x measures into this set's pixels: the factor is 1 at 2x and 0.5 at 1x.
            const float k = m->scaleFactor() / 2;
            const auto t = m->getTexture(g.name);
            const auto* bmp = t->source()->bitmap();
            ASSERT_NE(bmp, nullptr);
            // The picture may be one part of a larger bitmap, so its region's corner is added to
            // every pixel position.
            const int x0 = static_cast<int>(t->region().x), y0 = static_cast<int>(t->region().y);
            const int across = static_cast<int>(g.vertical ? t->region().width : t->region().height);
            const int from = static_cast<int>(std::ceil(g.first * k)), to = static_cast<int>((g.first + g.region) * k);
            int worst = 0;
            for (int i = 0; i < across; ++i)
                for (int j = from + 1; j < to; ++j) {
                    // Here along runs in the direction of stretching and i across it, so one loop
                    // serves both directions.
                    auto at = [&](int along) {
                        return g.vertical ? bmp->pixel(x0 + i, y0 + along) : bmp->pixel(x0 + along, y0 + i);
                    };
                    // Every line of the band is compared with its first line, not with its
                    // neighbour, so a slow gradient adds up and shows.
                    for (int ch = 0; ch < 4; ++ch) worst = std::max(worst, std::abs(at(j)[ch] - at(from)[ch]));
                }
            // The largest difference in one of the four channels may be 2, so nearly equal lines
            // still pass.
            EXPECT_LE(worst, 2) << g.name << (g.vertical ? " vertical" : " horizontal") << " at " << m->scaleFactor();
        }
    }
    EXPECT_EQ(pixels(*two, "footer_button_90").second, 80);
}

struct FontCase {
    // The name the font is looked up by, and the characters it must have.
    const char* name;
    std::u32string needs;
};

TEST_F(AssetSetTest, BitmapFontsCoverTheTextsAtBothScales) {
    std::u32string text;
    // The printable ASCII characters, from the space at 32 to the tilde at 126; the Turkish
    // letters outside ASCII follow.
    for (char32_t c = 32; c < 127; ++c) text += c;
    text += U"ÇçĞğİıÖöŞşÜü";
    // latotile has to cover the digits only.
    const FontCase cases[] = {{"lato", text}, {"latolight", text}, {"latotile", U"0123456789"}};
    for (const AssetManager* m : {two, one})
        for (const auto& fc : cases) {
            SCOPED_TRACE(std::string(fc.name) + " at " + std::to_string(m->scaleFactor()));
            const auto font = m->getBitmapFont(fc.name);
            ASSERT_NE(font, nullptr);
            // Registered under its own name: the face carries it.
            EXPECT_EQ(font->face(), fc.name);
            EXPECT_GT(font->size(), 0);
            EXPECT_GT(font->lineHeight(), 0);
            for (char32_t c : fc.needs) {
                const auto* g = font->glyph(static_cast<std::uint32_t>(c));
                ASSERT_NE(g, nullptr) << "missing U+" << std::hex << static_cast<unsigned>(c);
                // A space draws nothing and may lack a picture, but like every other character it
                // must move the pen forward.
                if (c != U' ') {
                    EXPECT_NE(g->texture, nullptr);
                }
                EXPECT_GT(g->xAdvance, 0);
            }
        }
    // 1x pages are drawn at half the size.
    EXPECT_NEAR(one->getBitmapFont("lato")->size() * 2, two->getBitmapFont("lato")->size(), 1);
}

// Compares each marked capital with its plain letter in the same font, so no baseline value is
// needed.
TEST_F(AssetSetTest, CapitalsWithMarksAboveStandOnTheBaselineOfTheirPlainLetters) {
    const std::pair<char32_t, char32_t> pairs[] = {{U'İ', U'I'}, {U'Ö', U'O'}, {U'Ü', U'U'}, {U'Ğ', U'G'}};
    for (const AssetManager* m : {two, one})
        for (const char* name : {"lato", "latolight"}) {
            const auto font = m->getBitmapFont(name);
            ASSERT_NE(font, nullptr);
            for (const auto& [marked, plain] : pairs) {
                SCOPED_TRACE(std::string(name) + " U+" + std::to_string(static_cast<unsigned>(marked)));
                const auto* a = font->glyph(static_cast<std::uint32_t>(marked));
                const auto* b = font->glyph(static_cast<std::uint32_t>(plain));
                ASSERT_TRUE(a && b);
                // yOffset counts downwards from the top of the line, so offset plus height is the
                // bottom edge. A plain letter at 10 with height 24 and a marked one at 4 with
                // height 30 both end at 34.
                EXPECT_NEAR(a->yOffset + a->region.height, b->yOffset + b->region.height, 1);
                // The mark must add height above the letter; a capital squeezed into the plain
                // letter's height would fail here.
                EXPECT_LT(a->yOffset, b->yOffset);
            }
        }
}

TEST_F(AssetSetTest, EverySoundOfTheListIsAShortPcmWave) {
    const char* names[] = {"add_chips",    "balloon",    "chest",   "click",     "friend_notif",
                           "game_started", "player_sit", "select",  "send_gift", "take_tile",
                           "throw_tile",   "turn_came",  "win_game"};
    for (const char* name : names) {
        SCOPED_TRACE(name);
        // Gives the path of the sound's file, or an empty string, which the next check reports as
        // a missing sound.
        const std::string file = two->getSound(name);
        ASSERT_FALSE(file.empty());
        std::ifstream f(file, std::ios::binary);
        ASSERT_TRUE(f);
        const std::string bytes((std::istreambuf_iterator<char>(f)), {});
        // 44 bytes is the size of the plain WAV header, so a file of just that size would have no
        // samples.
        ASSERT_GT(bytes.size(), 44u);
        EXPECT_EQ(bytes.substr(0, 4), "RIFF");
        EXPECT_EQ(bytes.substr(8, 4), "WAVE");
        // "data" at byte 36 means a 16-byte format block with no other block after it, which the
        // length sum below relies on.
        EXPECT_EQ(bytes.substr(36, 4), "data");
        // Counts 44100 samples a second of 2 bytes each, that is one 16-bit channel. The limits
        // allow more than 1764 and fewer than 176400 bytes of sound.
        const double seconds = (bytes.size() - 44) / (44100.0 * 2);
        EXPECT_GT(seconds, 0.02);
        EXPECT_LT(seconds, 2.0);
    }
    // No sound may exist beyond the names above, so adding one to the set means adding it here.
    EXPECT_EQ(two->getSoundNames().size(), std::size(names));
}

// Two runs of the generator give the same files, byte for byte.
TEST(AssetGenerator, IsDeterministic) {
    // Runs the generator program from the build folder, so it must be built before this test.
    const fs::path tool = fs::path(KESTROVA_BINARY_DIR) / "tools/assetgen/assetgen";
    ASSERT_TRUE(fs::exists(tool));
    const fs::path again = fs::path(KESTROVA_BINARY_DIR) / "assets-again";
    // Clears what a failed earlier run left, since a stale file could pass for a new one.
    fs::remove_all(again);
    ASSERT_EQ(std::system((tool.string() + " --out " + again.string()).c_str()), 0);
    int compared = 0;
    for (const auto& e : fs::recursive_directory_iterator(kAssets)) {
        if (!e.is_regular_file() || e.path().filename().string().starts_with(".")) continue;
        // The same relative path under the second folder, so subfolders are matched as well.
        const fs::path other = again / fs::relative(e.path(), kAssets);
        ASSERT_TRUE(fs::exists(other)) << other;
        std::ifstream a(e.path(), std::ios::binary), b(other, std::ios::binary);
        const std::string da((std::istreambuf_iterator<char>(a)), {}), db((std::istreambuf_iterator<char>(b)), {});
        // Compared inside EXPECT_TRUE so that a difference reports the path and does not print two
        // binary files.
        EXPECT_TRUE(da == db) << e.path();
        ++compared;
    }
    // Without this an empty asset folder would pass, as the loop would compare nothing.
    EXPECT_GT(compared, 0);
    // Not reached when an assertion above stops the test, so the second set then stays on disk to
    // be looked at.
    fs::remove_all(again);
}

}  // namespace
