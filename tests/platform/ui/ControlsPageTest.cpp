// Renders every control in its states on one page at the tests' screen size, for a person to look
// at (see ScreenSettings.h).
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/assets/ImageCodec.h"
#include "platform/display/Quad.h"
#include "platform/display/TextField.h"
#include "platform/sdl/HeadlessScreen.h"
#include "platform/sdl/SdlTextRasterizer.h"
#include "platform/testing/Harness.h"
#include "platform/testing/UiTestHelpers.h"
#include "platform/ui/HtmlText.h"
#include "platform/ui/List.h"
#include "platform/ui/PickerList.h"
#include "platform/ui/PopupLayer.h"
#include "platform/ui/ScrollText.h"
#include "platform/ui/Slider.h"
#include "platform/ui/StockTheme.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/TextItemRenderer.h"
#include "platform/ui/ToggleButton.h"
#include "platform/ui/ToggleGroup.h"
#include "platform/ui/ToggleSwitch.h"
#include "support/ScreenSettings.h"

namespace display = platform::display;
namespace ui = platform::ui;
namespace kt = platform::testing;
namespace sdl = platform::sdl;

namespace {

// Builds one page of controls in four columns, draws it without a window, and saves the picture as
// a PNG, checking a few states on the way. Setup installs the theme, the text rasterizer and the
// pop-up root as shared static state before the test body makes a control, and teardown clears
// them. Controls go on one sprite and the drop-down on a second one above it. The body takes two
// captures, since hovering and pressing need separate frames, and copies the hovered button from
// the first into the second.
class ControlsPage : public ::testing::Test {
protected:
    void SetUp() override {
        h.setScreenSize(size.width, size.height);
        ui::Theme::install(std::make_shared<ui::StockTheme>());
        display::TextField::setTextRasterizer(std::make_shared<sdl::SdlTextRasterizer>());
        h.stage().color = display::Color::rgb(0xEEF1F5);
        page = std::make_shared<display::Sprite>();
        popups = std::make_shared<display::Sprite>();
        // The page goes in first and the pop-ups second, so that an open drop-down is drawn over
        // the controls instead of under them.
        h.stage().addChild(page);
        h.stage().addChild(popups);
        ui::PopupLayer::setRoot(popups);
    }
    void TearDown() override {
        // These three settings are static and would outlive the fixture, so they are cleared here,
        // while the sprites and the harness still exist; members are destroyed only after this
        // returns.
        ui::PopupLayer::setRoot(nullptr);
        ui::Theme::uninstallAll();
        display::TextField::setTextRasterizer(nullptr);
    }
    // Returns the pointer it was given, with its concrete type, so a caller can chain a setter
    // onto the call or keep the control. The page itself is never moved, so x and y are stage
    // coordinates too.
    template <class C>
    std::shared_ptr<C> put(std::shared_ptr<C> c, float x, float y) {
        c->setPosition(x, y);
        page->addChild(c);
        return c;
    }
    // A heading covers y 8 to 24, which leaves 6 units above the first control at y 30.
    void heading(const std::string& text, float x) {
        auto t = std::make_shared<display::TextField>(108.f, 16.f, text, "SourceSansPro", 11.f,
                                                      display::Color::rgb(ui::StockTheme::Muted), true);
        t->setHAlign(display::HAlign::Left);
        put(t, x, 8);
    }
    // B must be constructible from a label. Only the width is set, so the height stays the
    // control's own.
    template <class B>
    std::shared_ptr<B> button(const std::string& label, float x, float y) {
        auto b = std::make_shared<B>(label);
        b->setWidth(108);
        return put(b, x, y);
    }
    const okey::testsupport::ScreenSize size = okey::testsupport::screenSize();
    kt::Harness h;
    std::shared_ptr<display::Sprite> page, popups;
};

TEST_F(ControlsPage, EveryControlInItsStates) {
    sdl::HeadlessScreen screen(size.width, size.height);
    ASSERT_TRUE(screen.ok());
    // The harness gets only a pointer to a renderer that the local screen owns, so it has to be
    // taken back before this body ends.
    h.setRenderer(&screen.renderer());

    // Buttons.
    const float c1 = 10, c2 = 128, c3 = 246, c4 = 364;
    // Columns begin 118 apart, 108 for the control and 10 for the gap, so the fourth ends at 364 +
    // 108 = 472.
    heading("DÜĞMELER", c1);
    button<ui::Button>("Normal", c1, 30);
    // This button and the next look like the normal one until the touches near the end of the test
    // reach them.
    auto hovered = button<ui::Button>("Üzerinde", c1, 68);
    auto pressed = button<ui::Button>("Basılı", c1, 106);
    button<ui::Button>("Kapalı", c1, 144)->setEnabled(false);
    button<ui::ToggleButton>("Seçili", c1, 182)->setSelected(true);
    button<ui::ToggleButton>("Seçilmemiş", c1, 220);
    auto iconic = button<ui::Button>("Yeşil", c1, 258);
    iconic->setDefaultIcon(std::make_shared<display::Quad>(12.f, 12.f, display::Color::rgb(0x3CF255)));

    // Choices.
    heading("SEÇİMLER", c2);
    put(std::make_shared<ui::Check>("Sesler"), c2, 30);
    put(std::make_shared<ui::Check>("Titreşim"), c2, 56)->setSelected(true);
    put(std::make_shared<ui::Check>("Kapalı"), c2, 82)->setEnabled(false);
    // The group takes each radio by reference, while the page and the vector share ownership of
    // them. It is a local of the test body, so it is still there for both captures.
    ui::ToggleGroup reasons;
    const char* names[] = {"Küfür", "Hile", "Diğer"};
    std::vector<std::shared_ptr<ui::Radio>> radios;
    for (int i = 0; i < 3; ++i) {
        radios.push_back(put(std::make_shared<ui::Radio>(names[i]), c2, 112.f + 26.f * float(i)));
        reasons.add(*radios.back());
    }
    // Comes after the loop because index 1, the second radio, must already be in the group.
    reasons.setSelectedIndex(1);
    auto on = put(std::make_shared<ui::ToggleSwitch>(), c2, 196);
    on->setOnText("AÇIK");
    on->setOffText("KAPALI");
    on->setSelected(true);
    auto off = put(std::make_shared<ui::ToggleSwitch>(), c2 + 0, 232);
    off->setOnText("AÇIK");
    off->setOffText("KAPALI");
    auto slider = put(std::make_shared<ui::Slider>(), c2, 276);
    slider->setWidth(108);
    slider->setRange(0, 100);
    slider->setStep(10);
    // 60 lies inside the range and on a step of 10, so neither limit has a reason to move it.
    slider->setValue(60);

    // Text.
    heading("METİN", c3);
    auto empty = put(std::make_shared<ui::TextInput>(), c3, 30);
    empty->setWidth(108);
    empty->setPrompt("Mesajınız");
    auto typed = put(std::make_shared<ui::TextInput>(), c3, 66);
    typed->setWidth(108);
    // The text arrives as typing through the harness, not through a setter, and so the input must
    // already be on the page.
    kt::typeText(h, *typed, "Merhaba!");
    auto chat = put(std::make_shared<ui::ScrollText>(), c3, 102);
    chat->setSize(108, 118);
    // Name and message are escaped separately and only then joined with the markup, so just the
    // name is bold. The second message contains a literal <b> and the third an ampersand; both
    // should show as plain characters.
    for (const auto& [who, line] :
         std::vector<std::pair<std::string, std::string>>{{"Ayşe", "Selam herkese"},
                                                          {"Mehmet", "<b> yazdım ama kalın değil"},
                                                          {"Çağrı", "İyi oyunlar & bol şans"},
                                                          {"Ayşe", "Sıra sende"},
                                                          {"Mehmet", "Tamam, düşünüyorum"}})
        chat->appendText("<b>" + ui::HtmlText::escape(who) + "</b>: " + ui::HtmlText::escape(line) + "<br>");
    // Each append moves the end of the text, so scrolling comes after the last one.
    chat->scrollToEnd();
    auto chosen = put(std::make_shared<ui::PickerList>(), c3, 230);
    chosen->setSize(108, 32);
    chosen->setPrompt("Seçiniz");
    chosen->setItems({"Oyun", "Grafik", "Ses"});
    chosen->setSelectedIndex(1);

    // Lists.
    heading("LİSTELER", c4);
    auto list = put(std::make_shared<ui::List<std::string>>(), c4, 30);
    list->setRendererFactory([] { return std::make_shared<ui::TextItemRenderer>(); });
    ui::ListLayout rows;
    rows.justify = true;
    list->setLayout(rows);
    list->setSize(108, 150);
    std::vector<std::string> players;
    for (int i = 1; i <= 12; ++i) players.push_back("Oyuncu " + std::to_string(i));
    list->setData(ui::ListCollection<std::string>(players));
    // Indexes start at 0 while the names start at 1, so this selects "Oyuncu 2".
    list->setSelectedIndex(1);
    auto picker = put(std::make_shared<ui::PickerList>(), c4, 190);
    picker->setSize(108, 32);
    picker->setPrompt("Neden?");
    picker->setItems({"Çok kolay", "Çok zor", "Reklamlar", "Diğer"});
    // One fewer than the four items, so the opened list has more rows than it may show at once.
    picker->setMaxVisibleRows(3);

    // One touch at a time: the hovered look is drawn first and laid into the picture in which
    // another button is held down.
    h.runtime().touch(display::TouchPhase::Hover, h.stage().stageToPixels().apply(kt::Harness::centreOf(*hovered)));
    EXPECT_EQ(hovered->state(), ui::ButtonState::Hover);
    // The state has changed already, but the look reaches the pixels only when a frame is drawn.
    h.advanceFrames(1);
    // Held as a bitmap of its own, because the next frame shows the button without its hover.
    const display::Bitmap hoverShot = screen.pixels();
    h.press(kt::Harness::centreOf(*pressed));
    EXPECT_EQ(pressed->state(), ui::ButtonState::Down);
    picker->open();  // over everything, as the drop-down opens on the pop-up layer
    ASSERT_TRUE(picker->isOpen());
    h.advanceFrames(1);
    display::Bitmap shot = screen.pixels();
    ASSERT_EQ(shot.width, hoverShot.width);
    // The button's bounds are converted to pixels, since the copy below works on pixels of the
    // captures.
    const auto area = h.stage().stageToPixels().mapRect(hovered->bounds(nullptr));
    // The far edge is rounded outwards: a bottom at 96.5 gives an exclusive limit of 97, so the
    // partly covered row 96 is copied too. Clamping to the bitmap keeps both loops inside it.
    for (int y = std::max(0, int(area.y)); y < std::min(shot.height, int(area.bottom()) + 1); ++y)
        for (int x = std::max(0, int(area.x)); x < std::min(shot.width, int(area.right()) + 1); ++x)
            std::copy_n(hoverShot.pixel(x, y), 4, shot.pixel(x, y));

    EXPECT_TRUE(platform::assets::savePng(shot, okey::testsupport::screenshotPath("ui_controls")));
    h.release(kt::Harness::centreOf(*pressed));
    // The screen is destroyed at the end of this body but the harness lives on in the fixture, so
    // the pointer is dropped first.
    h.setRenderer(nullptr);
}

}  // namespace
