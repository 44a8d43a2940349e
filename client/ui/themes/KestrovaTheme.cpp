/*
 * Sets up the app's text formats and registers one styling function per named style on top of the
 * stock theme. The constructor makes the formats before initialize() registers the styles, and
 * install() then puts the finished theme in force. Skins are made inside the styling functions, so
 * each styled control gets display objects of its own. The picker's style mostly hands out further
 * style names to its button, list and rows, and those styles do the dressing.
 */
#include "ui/themes/KestrovaTheme.h"

#include <memory>

#include "constants/AppConstants.h"
#include "constants/MyFonts.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/Scale3Image.h"
#include "platform/display/Scale9Image.h"
#include "platform/ui/Button.h"
#include "platform/ui/ListBase.h"
#include "platform/ui/PickerList.h"
#include "platform/ui/ScrollText.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/TextItemRenderer.h"
#include "platform/ui/ToggleButton.h"
#include "utils/ScreenUtils.h"
#include "utils/UIUtils.h"

namespace okey {
namespace {

using namespace platform::ui;
using platform::display::Color;
using platform::display::Image;
using platform::display::Quad;
using platform::display::Scale3Image;
using platform::display::Scale9Image;

constexpr const char* DEVICE_FONT = "Helvetica";

// Read afresh on each call, so whatever is built later follows the factor of that moment.
float scale() { return static_cast<float>(AppConstants::SCALE_FACTOR); }

TextFormat makeFormat(const char* font, bool bold, float size, std::uint32_t color,
                      TextAlign align = TextAlign::Center) {
    TextFormat f;
    f.font = font;
    f.bold = bold;
    f.size = size;
    f.color = color;
    f.align = align;
    return f;
}

StockTheme::Options stockOptions(bool scaleToDensity) {
    StockTheme::Options o;
    o.designScale = scale();
    o.pixelsPerUnit = scale();
    o.scaleToDensity = scaleToDensity;
    o.font = MyFonts::SOURCE_SANS_PRO;
    return o;
}

std::shared_ptr<Image> image(const char* name) { return std::make_shared<Image>(UIUtils::texture(name)); }

// Alpha 0 keeps the quad unseen while it still has a width and height, so a control can have an
// extent without a picture.
std::shared_ptr<Quad> invisible(float w, float h) {
    auto q = std::make_shared<Quad>(w, h, Color::rgb(0x000000, 0.f));
    return q;
}

std::shared_ptr<Scale3Image> slice3(const char* name, float first, float region) {
    return std::make_shared<Scale3Image>(UIUtils::texture(name), du(first), du(region),
                                         platform::display::Direction::Horizontal, scale());
}

}  // namespace

void KestrovaTheme::buildFormats() {
    // The size shrinks as the factor grows, and the cast cuts the fraction: 72 at a factor of 1,
    // 48 at 1.5, 14 at 5. The factor must be set and not zero by now.
    TOGGLE_FONT_SIZE = static_cast<int>(72 / scale());
    const auto toggle = static_cast<float>(TOGGLE_FONT_SIZE);
    TOGGLE_SWITCH_ON_FORMAT = makeFormat(MyFonts::SOURCE_SANS_PRO, true, toggle, 0xFF9900);
    TOGGLE_SWITCH_OFF_FORMAT = makeFormat(MyFonts::SOURCE_SANS_PRO, true, toggle, 0x999999);
    CHECK_ELEMENT_FORMAT = makeFormat(DEVICE_FONT, true, du(36), 0xFFFFFF);
    CHECK_SELECTED_ELEMENT_FORMAT = makeFormat(DEVICE_FONT, true, du(36), 0x3CF255);
    RADIO_REPORT_ELEMENT_FORMAT = makeFormat(MyFonts::SOURCE_SANS_PRO, true, du(24), 0xFFFFFF);
    RADIO_REPORT_SELECTED_ELEMENT_FORMAT = makeFormat(MyFonts::SOURCE_SANS_PRO, true, du(24), 0x000000);
}

// The container is only recorded here; install() is what ties the theme to it. buttonFormat_ has
// to be filled before initialize(), because the footer style copies it while being registered.
KestrovaTheme::KestrovaTheme(const platform::display::Node* container, bool scaleToDensity)
    : StockTheme(stockOptions(scaleToDensity)), container_(container) {
    buttonFormat_ = makeFormat(MyFonts::SOURCE_SANS_PRO, false, du(32), 0x000000);
    buildFormats();
    initialize();
}

std::shared_ptr<KestrovaTheme> KestrovaTheme::install(const platform::display::Node* container, bool scaleToDensity) {
    auto theme = std::make_shared<KestrovaTheme>(container, scaleToDensity);
    // Qualified because a plain install() would find this class's own two-argument function first.
    platform::ui::Theme::install(theme, container);
    return theme;
}

void KestrovaTheme::initialize() {
    setStyle<ListBase>(LIST_TRANSPARENT, [](ListBase& list) {
        // The size is read when a list is styled, not when the style is registered.
        list.setBackground(invisible(list.width(), list.height()));
        list.setScrollBarsVisible(false);
    });

    setStyle<Check>(CHECK_DEFAULT, [](Check& check) {
        check.setLabelFormat(CHECK_ELEMENT_FORMAT);
        check.setSelectedLabelFormat(CHECK_SELECTED_ELEMENT_FORMAT);
        check.setDefaultIcon(image("check_gray"));
        check.setDefaultSelectedIcon(image("check_selected"));
        check.setLabelOffset(10, 0);
    });

    setStyle<TextInput>(CHAT_TEXT_INPUT, [](TextInput& input) {
        // The rectangle marks the middle of the texture, which stretches while the corners keep
        // their shape, so one texture serves inputs of different sizes.
        input.setBackground(std::make_shared<Scale9Image>(UIUtils::texture("textinput_scale3"),
                                                          platform::display::Rect{du(20), du(20), du(20), du(20)}));
        input.setPromptFormat(makeFormat(DEVICE_FONT, false, du(32), 0x555555, TextAlign::Left));
        input.setTextFormat(makeFormat(MyFonts::SOURCE_SANS_PRO, false, du(32), 0x000000, TextAlign::Left));
        input.setMultiline(false);
        input.setReturnKeyLabel("go");
    });

    setStyle<ScrollText>(CHAT_TEXT_AREA, [](ScrollText& text) {
        text.setFormat(makeFormat(MyFonts::SOURCE_SANS_PRO, false, du(24), 0xFFFFFF, TextAlign::Left));
    });

    setStyle<Radio>(REPORT_RADIO, [](Radio& radio) {
        // An unselected radio shows only its label over a clear area; selecting it brings in the
        // image and the black label format.
        radio.setDefaultSkin(invisible(du(200), du(80)));
        radio.setDefaultSelectedSkin(image("radio_report_selected"));
        radio.setLabelSize(du(180), du(80));
        radio.setLabelFormat(RADIO_REPORT_ELEMENT_FORMAT);
        // Given for each of the three states, so a selected label stays black on its image while
        // hovered or pressed.
        for (ButtonState s : {ButtonState::Up, ButtonState::Hover, ButtonState::Down})
            radio.setSelectedLabelFormat(s, RADIO_REPORT_SELECTED_ELEMENT_FORMAT);
        radio.setLabelOffset(0, 12);
    });

    setStyle<Button>(SLIDER_TRACK, [](Button& track) { track.setDefaultSkin(invisible(du(40), du(40))); });
    setStyle<Button>(std::string(Slider::ThumbStyle),
                     [](Button& thumb) { thumb.setDefaultSkin(image("slider_thumb")); });

    // The open list in the button's dark panel and gold: three rows, so it opens below the button
    // and leaves the title and the question in sight.
    setStyle<PickerList>(RATE_US_PICKER, [](PickerList& picker) {
        // These names, and the one the row factory adds, must match the three picker styles
        // registered below; a part without its name would keep the stock look.
        picker.button().styleNames.push_back(RATE_US_PICKER_BUTTON);
        picker.list().styleNames.push_back(RATE_US_PICKER_LIST);
        picker.list().setRendererFactory([] {
            auto row = std::make_shared<TextItemRenderer>();
            row->styleNames.push_back(RATE_US_PICKER_ITEM);
            return row;
        });
        picker.setMaxVisibleRows(3);
    });
    setStyle<ListBase>(RATE_US_PICKER_LIST, [](ListBase& list) {
        list.setBackground(std::make_shared<Scale9Image>(UIUtils::texture("rate_picker_list_bg"),
                                                         platform::display::Rect{du(20), du(20), du(20), du(20)}));
        list.setScrollBarsVisible(true);
        list.setScrollBarColor(Color::rgb(0xE8B84A, 0.7f));
    });
    setStyle<TextItemRenderer>(RATE_US_PICKER_ITEM, [](TextItemRenderer& row) {
        row.setHeight(du(60));
        row.setFormat(makeFormat(MyFonts::SOURCE_SANS_PRO, false, du(26), 0xFFFFFF, TextAlign::Left));
        row.setSelectedFormat(makeFormat(MyFonts::SOURCE_SANS_PRO, true, du(26), 0x2A1E05, TextAlign::Left));
        // Clear, so the list's own background shows through unselected rows; the selected row is
        // opaque gold, hence its dark text.
        row.setBackgroundColor(Color::rgb(0x2B2724, 0.f));
        row.setSelectedBackgroundColor(Color::rgb(0xE8B84A));
        row.setDividerColor(Color::rgb(0xFFFFFF, 0.12f));
        row.setPaddingLeft(du(20));
    });
    setStyle<Button>(RATE_US_PICKER_BUTTON, [](Button& button) {
        button.setDefaultSkin(image("rate_picker_button"));
        button.setPaddingLeft(10);
        button.setPaddingRight(10);
        button.setLabelFormat(makeFormat(MyFonts::SOURCE_SANS_PRO, true, du(26), 0xFFFFFF, TextAlign::Left));
    });

    setStyle<Button>(TOGGLE_OFF_TRACK, [](Button& track) { track.setDefaultSkin(slice3("toggle_track", 16, 48)); });
    setStyle<Button>(TOGGLE_THUMB_GREEN_RECT, [](Button& thumb) {
        // Green only while the switch is on.
        thumb.setDefaultSkin(image("toggle_thumb_off"));
        thumb.setDefaultSelectedSkin(image("toggle_thumb"));
        thumb.setSize(du(82), du(62));
        thumb.setPosition(0, 0);
    });

    // Registered by kind instead of by C++ type, so the function receives a plain Control. The
    // cast is unchecked: whatever styles itself under this kind must derive from Button. The label
    // format is captured by value, which leaves the function independent of the theme object.
    setStyle(FOOTER_BUTTON_KIND, FOOTER_BUTTON, [labelFormat = buttonFormat_](Control& control) {
        auto& button = static_cast<Button&>(control);
        // Up and Hover repeat the default look, so only a press changes the picture. Each slot
        // gets an image of its own.
        button.setDefaultSkin(slice3("footer_button_90", 30, 30));
        button.setSkin(ButtonState::Up, slice3("footer_button_90", 30, 30));
        button.setSkin(ButtonState::Hover, slice3("footer_button_90", 30, 30));
        button.setSkin(ButtonState::Down, slice3("footer_button_hover_90", 30, 30));
        button.setLabelFormat(labelFormat);
    });
}

}  // namespace okey
