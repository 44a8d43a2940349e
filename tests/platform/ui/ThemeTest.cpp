/*
 * Checks how themes dress controls: which initialiser a control gets from its style names and its
 * kind, and when that initialiser runs. The fixture installs an app theme for the whole display;
 * the tests then give a control its style names before adding it to the stage, since joining the
 * stage sets off the styling. What happened is read back from skins, measured sizes and run
 * counters. The installed themes are global state, so the fixture clears them after each of its
 * tests.
 */
#include <gtest/gtest.h>

#include "platform/display/Quad.h"
#include "platform/testing/Harness.h"
#include "platform/ui/List.h"
#include "platform/ui/PickerList.h"
#include "platform/ui/Slider.h"
#include "platform/ui/StockTheme.h"

namespace core = platform::core;
namespace display = platform::display;
namespace ui = platform::ui;
namespace kt = platform::testing;

namespace {

// An app theme in the usual shape: the stock theme first, then named styles.
class AppTheme : public ui::StockTheme {
public:
    AppTheme() {
        // The initialiser captures this to count its runs, so it must not be called after the
        // theme is gone.
        setStyle<ui::ListBase>("LIST_TRANSPARENT", [this](ui::ListBase& l) {
            ++transparentRuns;
            l.setBackground(std::make_shared<display::Quad>(1.f, 1.f, display::Color::rgb(0, 0.f)));
            l.setScrollBarsVisible(false);
        });
        // The 40 pixel skin gives the track its height, which the slider test reads back as
        // actualHeight.
        setStyle<ui::Button>("SLIDER_TRACK", [](ui::Button& b) {
            b.setDefaultSkin(std::make_shared<display::Quad>(40.f, 40.f, display::Color::rgb(0, 0.f)));
        });
        // Replaces the stock look of every slider thumb.
        setStyle<ui::Button>(std::string(ui::Slider::ThumbStyle), [](ui::Button& b) {
            b.setDefaultSkin(std::make_shared<display::Quad>(16.f, 16.f, display::Color::rgb(0xFF0000)));
        });
    }
    // Counts runs of the LIST_TRANSPARENT initialiser, so tests can show that it ran for the right
    // lists and not twice for one.
    int transparentRuns = 0;
};

class ThemeTest : public ::testing::Test {
protected:
    void SetUp() override {
        theme = std::make_shared<AppTheme>();
        ui::Theme::install(theme);
    }
    void TearDown() override { ui::Theme::uninstallAll(); }
    // Sets the names before addChild, because names given after the list has been styled would
    // come too late. The list returned is already styled.
    std::shared_ptr<ui::List<int>> addList(std::vector<std::string> names) {
        auto l = std::make_shared<ui::List<int>>();
        l->styleNames = std::move(names);
        l->setSize(100, 100);
        h.stage().addChild(l);
        return l;
    }
    // Gives the alpha from 0 to 1. A background that is no Quad, or none at all, fails the cast
    // and counts as opaque, so it can't pass for the transparent style.
    static float backgroundAlpha(const ui::ListBase& l) {
        auto* q = dynamic_cast<const display::Quad*>(l.background());
        return q ? q->color().a / 255.f : 1.f;
    }
    kt::Harness h;
    std::shared_ptr<AppTheme> theme;
};

TEST_F(ThemeTest, OnlyAnExactStyleNameAppliesItsInitialiser) {
    struct Case {
        std::vector<std::string> names;
        bool named;
    };
    // The near misses differ by a trailing space, by case and by one missing letter; a match that
    // trimmed, folded case or compared prefixes would fail here. The second case shows that an
    // unknown name beside the right one does no harm.
    const Case cases[] = {
        {{"LIST_TRANSPARENT"}, true},  {{"OTHER", "LIST_TRANSPARENT"}, true}, {{"LIST_TRANSPARENT "}, false},
        {{"list_transparent"}, false}, {{"LIST_TRANSPAREN"}, false},          {{}, false},
    };
    for (const auto& c : cases) {
        auto l = addList(c.names);
        const std::string label = c.names.empty() ? "(none)" : "'" + c.names.back() + "'";
        ASSERT_NE(l->background(), nullptr) << label;
        if (c.named) {
            EXPECT_EQ(backgroundAlpha(*l), 0.f) << label;
            EXPECT_FALSE(l->scrollBarsVisible()) << label;
        } else {
            // The stock list: a drawn frame and scroll bars.
            EXPECT_EQ(l->background()->kind(), "Scale9Image") << label;
            EXPECT_TRUE(l->scrollBarsVisible()) << label;
        }
    }
    // Two of the six cases carry the exact name, so a higher count would mean a near miss had
    // matched.
    EXPECT_EQ(theme->transparentRuns, 2);
}

TEST_F(ThemeTest, AnInitialiserRunsOnceAndKeepsWhatTheAppSet) {
    auto own = std::make_shared<display::Quad>(1.f, 1.f, display::Color::rgb(0x00FF00));
    auto l = std::make_shared<ui::List<int>>();
    l->styleNames = {"LIST_TRANSPARENT"};
    // Set before the list joins the stage, so the initialiser's own setBackground must give way to
    // it while its scroll bar setting still applies.
    l->setBackground(own);  // before the first set-up
    h.stage().addChild(l);
    EXPECT_EQ(l->background(), own.get());
    EXPECT_FALSE(l->scrollBarsVisible());  // what the app left open, the style sets
    // Leaving and rejoining the stage must not style the list again, or later changes by the app
    // could be overwritten.
    h.stage().removeChild(*l);
    h.stage().addChild(l);
    EXPECT_EQ(theme->transparentRuns, 1);
}

TEST_F(ThemeTest, SubControlsCarryTheirOwnStyleNames) {
    auto named = std::make_shared<ui::Slider>();
    // The tracks exist as soon as the slider is made, so they can be named before the stage styles
    // them.
    named->minimumTrack().styleNames.push_back("SLIDER_TRACK");
    named->maximumTrack().styleNames.push_back("SLIDER_TRACK");
    auto plain = std::make_shared<ui::Slider>();
    h.stage().addChild(named);
    h.stage().addChild(plain);
    for (auto* track : {&named->minimumTrack(), &named->maximumTrack()}) {
        auto* skin = dynamic_cast<display::Quad*>(track->currentSkin());
        ASSERT_NE(skin, nullptr);
        EXPECT_EQ(skin->color().a, 0);  // invisible, yet it takes touches
        EXPECT_EQ(track->actualHeight(), 40);
    }
    // The plain slider's tracks have no name and fall back to the stock skin, which shows that
    // SLIDER_TRACK stayed with the named slider.
    EXPECT_EQ(plain->minimumTrack().currentSkin()->kind(), "Scale9Image");
    // Both thumbs take the app's replacement of the stock thumb style.
    for (auto* s : {named.get(), plain.get()}) {
        auto* thumb = dynamic_cast<display::Quad*>(s->thumb().currentSkin());
        ASSERT_NE(thumb, nullptr);
        EXPECT_EQ(thumb->color().toRgb(), 0xFF0000u);
    }
}

TEST_F(ThemeTest, AThemeForAContainerStylesOnlyWhatIsBeneathIt) {
    auto inner = std::make_shared<ui::Theme>();
    int innerRuns = 0;
    // This stock initialiser only counts and sets no background, so a background on the inner list
    // could only come from the outer theme.
    inner->setStock<ui::ListBase>([&](ui::ListBase&) { ++innerRuns; });
    auto box = std::make_shared<display::Sprite>();
    h.stage().addChild(box);
    ui::Theme::install(inner, box.get());
    auto beneath = std::make_shared<ui::List<int>>();
    box->addChild(beneath);
    auto outside = addList({});
    EXPECT_EQ(innerRuns, 1);
    // The nearer theme replaces the outer one for this list instead of adding to it, so the app
    // theme's stock frame is missing.
    EXPECT_EQ(beneath->background(), nullptr);
    EXPECT_NE(outside->background(), nullptr);
}

// A button class of its own, styled as its own kind.
class FooterLikeButton : public ui::Button {
public:
    static constexpr std::string_view Kind = "FooterLikeButton";
    // Initialisers are looked up by this kind as well as by name, so the class shares none of
    // those registered for ui::Button.
    std::string_view styleKind() const override { return Kind; }
};

TEST_F(ThemeTest, AControlsOwnInitialiserCanNameItsSubControls) {
    // The order matters: the picker's initialiser names the button, the button is then styled
    // under that name, and the picker measures itself last. If the button were styled first,
    // PICKER_BUTTON would be missed and the height would not be 21.
    theme->setStyle<ui::PickerList>("PICKER",
                                    [](ui::PickerList& p) { p.button().styleNames.push_back("PICKER_BUTTON"); });
    theme->setStyle<ui::Button>("PICKER_BUTTON", [](ui::Button& b) {
        b.setPaddingLeft(17);
        b.setHeight(21);
    });
    // Registers the same name for another kind. The height of 99 differs from 21, so each check
    // shows which initialiser ran.
    theme->setStyle<FooterLikeButton>("PICKER_BUTTON", [](FooterLikeButton& b) { b.setHeight(99); });
    auto picker = std::make_shared<ui::PickerList>();
    picker->styleNames = {"PICKER"};
    h.stage().addChild(picker);
    EXPECT_EQ(picker->button().actualHeight(), 21);
    EXPECT_EQ(picker->actualHeight(), 21);  // the picker measured its button after it was styled

    // The same name on another kind takes that kind's initialiser; no name, that kind's stock.
    auto footer = std::make_shared<FooterLikeButton>();
    footer->styleNames = {"PICKER_BUTTON"};
    auto plainFooter = std::make_shared<FooterLikeButton>();
    h.stage().addChild(footer);
    h.stage().addChild(plainFooter);
    EXPECT_EQ(footer->actualHeight(), 99);
    EXPECT_EQ(plainFooter->currentSkin(), nullptr) << "a kind of its own gets no button stock";
}

TEST_F(ThemeTest, AButtonMadeFromAPictureKeepsItInEveryState) {
    auto picture = std::make_shared<display::Quad>(50.f, 20.f, display::Color::rgb(0x123456));
    auto b = std::make_shared<ui::Button>();
    // A skin set by the app before styling keeps the stock skins away, in the pressed and disabled
    // states too.
    b->setDefaultSkin(picture);
    b->setPosition(100, 100);
    h.stage().addChild(b);
    auto plain = std::make_shared<ui::Button>("Tamam");
    h.stage().addChild(plain);
    EXPECT_EQ(b->actualWidth(), 50);
    EXPECT_EQ(b->actualHeight(), 20);
    h.press(kt::Harness::centreOf(*b));
    EXPECT_EQ(b->currentSkin(), picture.get());
    // The pressed scale and the disabled alpha sit on the picture's parent, so the checks read
    // them there and not on the picture.
    EXPECT_LT(picture->parent()->scaleX, 1);  // the pressed look
    h.release(kt::Harness::centreOf(*b));
    b->setEnabled(false);
    EXPECT_EQ(b->currentSkin(), picture.get());
    EXPECT_EQ(picture->parent()->alpha, 0.5f);  // the disabled look
    // A button without a picture gets the stock skins.
    EXPECT_EQ(plain->currentSkin()->kind(), "Scale9Image");
}

TEST(StockThemeTest, ScalesItsDesignSizesToTheStage) {
    ui::StockTheme dense;  // a 960 x 640 design on the 480 x 320 stage
    ui::StockTheme::Options flat;
    flat.scaleToDensity = false;
    ui::StockTheme unscaled(flat);
    // The stage is half as wide as the design, so 60 design units become 60 * 480 / 960 = 30.
    // Without density scaling 60 stays 60.
    EXPECT_EQ(dense.unit(60), 30);
    EXPECT_EQ(unscaled.unit(60), 60);
}

}  // namespace
