/*
 * Draws a small set of pictures once, then registers initialisers that dress controls with them.
 * The constructor fixes the scale first, draws the pictures at that scale and calls registerStock
 * last, because the initialisers copy the finished picture set. Nothing is styled at that point:
 * an initialiser runs later, when Theme::apply finds it under the control's kind or one of its
 * style names. Each run wraps the shared textures in new display nodes. Sizes are written in
 * design units and turned into stage units by unit() or format().
 */
#include "platform/ui/StockTheme.h"

#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/Scale9Image.h"
#include "platform/ui/Button.h"
#include "platform/ui/ListBase.h"
#include "platform/ui/PickerList.h"
#include "platform/ui/ScrollText.h"
#include "platform/ui/Slider.h"
#include "platform/ui/StockArt.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/TextItemRenderer.h"
#include "platform/ui/ToggleButton.h"
#include "platform/ui/ToggleSwitch.h"

namespace platform::ui {

using display::Color;

// Pictures drawn once per theme and shared by every control it styles.
struct StockTheme::Art {
    // With the default scale of 2 this is 16 / 2 = 8 units. It must be at least the radius of the
    // boxes (12 / 2 = 6), or part of the curve would fall into the middle strip and be stretched.
    float corner;  // the fixed corner of the 9-slice boxes, in stage units
    display::TexturePtr button, buttonHover, buttonDown, buttonDisabled;
    display::TexturePtr toggleOn, toggleOnDown;
    display::TexturePtr field, fieldFocus, panel;
    // Shown whole, as icons beside a label, so they need no stretchable middle.
    display::TexturePtr checkOff, checkOn, checkDisabled;
    display::TexturePtr radioOff, radioOn, radioDisabled;
    // The tracks and switch bodies are stretched along their length by pill; the thumbs are shown
    // whole.
    display::TexturePtr trackOn, trackOff, thumb, thumbDown, switchOn, switchOff, switchThumb;
};

StockTheme::StockTheme() : StockTheme(Options{}) {}

// options_ is declared before scale_, so it is already filled when scale_ reads it. With
// scaleToDensity off, one design unit is one stage unit.
StockTheme::StockTheme(Options options)
    : options_(std::move(options)), scale_(options_.scaleToDensity ? options_.designScale : 1.f) {
    // The negated test also catches NaN, which fails every comparison. unit() divides by this
    // value, so it must be positive.
    if (!(scale_ > 0)) scale_ = 1;
    const float ppu = options_.pixelsPerUnit;
    art_ = std::make_unique<Art>();
    auto& a = *art_;
    a.corner = unit(16);
    // 8 + 8 + 2 = 18 units by default, or 36 pixels at 2 pixels per unit.
    const float c = a.corner * 2 + 2;  // corners plus a small stretchable middle
    auto solid = [&](std::uint32_t fill) { return art::box({c, c, unit(12), Color::rgb(fill)}, ppu); };
    auto framed = [&](std::uint32_t fill, std::uint32_t border, float bw) {
        return art::box({c, c, unit(12), Color::rgb(fill), Color::rgb(border), unit(bw)}, ppu);
    };
    a.button = solid(Accent);
    a.buttonHover = solid(AccentLight);
    a.buttonDown = solid(AccentDark);
    a.buttonDisabled = solid(Disabled);
    a.toggleOn = solid(0x1B4F9C);
    a.toggleOnDown = solid(0x143D7A);
    a.field = framed(Surface, Line, 2);
    a.fieldFocus = framed(Surface, Accent, 3);
    a.panel = framed(Surface, Line, 2);
    const float box = unit(40);
    a.checkOff = art::box({box, box, unit(8), Color::rgb(Surface), Color::rgb(0x9AA5B1), unit(3)}, ppu);
    a.checkOn = art::checkedBox({box, box, unit(8), Color::rgb(Accent)}, Color::rgb(Surface), ppu);
    a.checkDisabled = art::box({box, box, unit(8), Color::rgb(0xE4E7EB), Color::rgb(Disabled), unit(3)}, ppu);
    // The dot gets a transparent colour and a 0, against 0.5 for the selected radio, so the same
    // call draws a bare ring.
    a.radioOff = art::dottedDisc({box, box, 0, Color::rgb(Surface), Color::rgb(0x9AA5B1), unit(3)},
                                 Color::rgb(Surface, 0), 0, ppu);
    a.radioOn =
        art::dottedDisc({box, box, 0, Color::rgb(Surface), Color::rgb(Accent), unit(3)}, Color::rgb(Accent), 0.5f, ppu);
    a.radioDisabled = art::dottedDisc({box, box, 0, Color::rgb(0xE4E7EB), Color::rgb(Disabled), unit(3)},
                                      Color::rgb(Surface, 0), 0, ppu);
    // Half the height as radius rounds the ends fully: by default the track is 12 long and 6 high
    // with a radius of 3.
    const float trackH = unit(12);
    a.trackOn = art::box({unit(24), trackH, trackH / 2, Color::rgb(Accent)}, ppu);
    a.trackOff = art::box({unit(24), trackH, trackH / 2, Color::rgb(0xD9DEE4)}, ppu);
    const float thumb = unit(44);
    a.thumb = art::dottedDisc({thumb, thumb, 0, Color::rgb(Surface), Color::rgb(Accent), unit(4)},
                              Color::rgb(Surface, 0), 0, ppu);
    a.thumbDown = art::dottedDisc({thumb, thumb, 0, Color::rgb(0xE8F1FD), Color::rgb(AccentDark), unit(5)},
                                  Color::rgb(Surface, 0), 0, ppu);
    const float swH = unit(60);
    // By default 30 high and 32 long; the 2 extra units are the flat stretch between two round
    // ends of radius 15.
    a.switchOff = art::box({swH + 2, swH, swH / 2, Color::rgb(0xD9DEE4)}, ppu);
    a.switchOn = art::box({swH + 2, swH, swH / 2, Color::rgb(Accent)}, ppu);
    // 8 design units smaller than the body: 26 against 30 by default, which leaves 2 on each side
    // when centred.
    a.switchThumb =
        art::dottedDisc({swH - unit(8), swH - unit(8), 0, Color::rgb(Surface), Color::rgb(0xB8C2CC), unit(2)},
                        Color::rgb(Surface, 0), 0, ppu);
    registerStock();
}

// Defined here, where Art is a complete type; the unique_ptr could not delete it from the header.
StockTheme::~StockTheme() = default;

// Takes a design size: 28 becomes 14 at the default scale.
TextFormat StockTheme::format(float designSize, std::uint32_t color, bool bold, TextAlign align) const {
    return TextFormat{options_.font, unit(designSize), color, bold, align};
}

// Runs inside the constructor, so a derived theme that later registers the same kind or name
// replaces the entry made here. The lambdas may capture this because the theme's own maps hold
// them.
void StockTheme::registerStock() {
    // Capturing this reference by copy copies the Art it refers to, so the initialisers carry
    // their own texture handles and do not reach back into art_.
    const Art& a = *art_;
    // Builds a new node on every call, since a node has one parent. An 18-unit box gives a middle
    // of 18 - 2 * 8 = 2 units on both axes.
    auto nine = [corner = a.corner](const display::TexturePtr& t) {
        const float w = t->width(), h = t->height();
        return std::make_shared<display::Scale9Image>(t, display::Rect{corner, corner, w - 2 * corner, h - 2 * corner});
    };
    // Cuts across the length only: the middle spans the full height and reaches half a unit into
    // each cap. For the 12 by 6 track r is 3, so the middle starts at 2.5 and is 12 - 6 + 1 = 7
    // long.
    auto pill = [](const display::TexturePtr& t) {
        const float r = t->height() / 2;
        return std::make_shared<display::Scale9Image>(t,
                                                      display::Rect{r - 0.5f, 0, t->width() - 2 * r + 1, t->height()});
    };
    auto image = [](const display::TexturePtr& t) { return std::make_shared<display::Image>(t); };

    // Shared by plain and toggle buttons. The label formats come before the skin test so that a
    // picture button gets them too.
    auto pushButton = [=, this](Button& b) {
        b.setLabelFormat(format(28, Surface, true));
        b.setLabelFormat(ButtonState::Disabled, format(28, 0xF5F7FA, true));
        b.setDisabledAlpha(0.5f);
        // A button made from a picture keeps it in every state: it shrinks when pressed and
        // fades when disabled.
        if (b.hasSkin()) return;
        b.setSkin(ButtonState::Up, nine(a.button));
        b.setSkin(ButtonState::Hover, nine(a.buttonHover));
        b.setSkin(ButtonState::Down, nine(a.buttonDown));
        b.setSkin(ButtonState::Disabled, nine(a.buttonDisabled));
        b.setPadding(unit(14), unit(28), unit(14), unit(28));
        // A height set beforehand is kept; otherwise the button is 32 units high at the default
        // scale.
        if (!hasValue(b.explicitHeight())) b.setHeight(unit(64));
    };
    setStock<Button>(pushButton);
    setStock<ToggleButton>([=](ToggleButton& b) {
        // Read before pushButton runs, because that gives a bare button a skin and hasSkin() could
        // no longer tell the two cases apart.
        const bool ownLook = b.hasSkin();
        pushButton(b);
        if (ownLook) return;
        b.setDefaultSelectedSkin(nine(a.toggleOn));
        b.setSelectedSkin(ButtonState::Down, nine(a.toggleOnDown));
    });

    // Common to check boxes and radios. They report their own kinds, so the ToggleButton entry
    // above does not reach them and they need a full set-up here.
    auto labelled = [=, this](ToggleButton& b, const display::TexturePtr& off, const display::TexturePtr& on,
                              const display::TexturePtr& disabled) {
        if (!b.hasIcon()) {
            b.setDefaultIcon(image(off));
            b.setDefaultSelectedIcon(image(on));
            b.setIcon(ButtonState::Disabled, image(disabled));
        }
        b.setLabelFormat(format(28, Ink, false, TextAlign::Left));
        b.setLabelFormat(ButtonState::Disabled, format(28, Muted, false, TextAlign::Left));
        b.setGap(unit(14));
        b.setPadding(unit(4));
        // A scale of 1 keeps the icon and label at full size while pressed.
        b.setDownScale(1);
    };
    setStock<Check>([=](Check& b) { labelled(b, a.checkOff, a.checkOn, a.checkDisabled); });
    setStock<Radio>([=](Radio& b) { labelled(b, a.radioOff, a.radioOn, a.radioDisabled); });

    // Slider parts.
    setStyle<Button>(std::string(Slider::ThumbStyle), [=](Button& b) {
        // Found by name, this replaces the stock button look and does not add to it: the part gets
        // no padding, label format or height from pushButton.
        b.setDefaultSkin(image(a.thumb));
        b.setSkin(ButtonState::Down, image(a.thumbDown));
    });
    setStyle<Button>(std::string(Slider::MinimumTrackStyle), [=](Button& b) { b.setDefaultSkin(pill(a.trackOn)); });
    setStyle<Button>(std::string(Slider::MaximumTrackStyle), [=](Button& b) { b.setDefaultSkin(pill(a.trackOff)); });
    setStock<Slider>([this](Slider& s) {
        if (!hasValue(s.explicitWidth())) s.setWidth(unit(400));
    });

    // Switch parts.
    setStyle<Button>(std::string(ToggleSwitch::TrackStyle), [=](Button& b) {
        b.setDefaultSkin(pill(a.switchOff));
        b.setDefaultSelectedSkin(pill(a.switchOn));
    });
    setStyle<Button>(std::string(ToggleSwitch::ThumbStyle), [=](Button& b) { b.setDefaultSkin(image(a.switchThumb)); });
    setStock<ToggleSwitch>([this](ToggleSwitch& s) {
        s.setOnLabelFormat(format(24, Surface, true));
        s.setOffLabelFormat(format(24, Muted, true));
        s.setDefaultLabelFormat(format(24, Muted, true));
        // 75 by 30 units by default, the same height as the switch pictures.
        if (!hasValue(s.explicitWidth())) s.setSize(unit(150), unit(60));
    });

    setStock<TextInput>([=, this](TextInput& t) {
        t.setBackground(nine(a.field));
        t.setTextFormat(format(28, Ink, false, TextAlign::Left));
        t.setPromptFormat(format(28, 0x9AA5B1, false, TextAlign::Left));
        t.setPadding(unit(12), unit(18), unit(12), unit(18));
    });
    setStock<ScrollText>([=, this](ScrollText& t) {
        t.setBackground(nine(a.panel));
        t.setFormat(format(26, Ink, false, TextAlign::Left));
        t.setPadding(unit(14));
    });

    setStock<ListBase>([=](ListBase& l) {
        l.setBackground(nine(a.panel));
        l.setScrollBarsVisible(true);
        l.setScrollBarColor(Color::rgb(Ink, 0.35f));
    });
    // The picker's drop-down: a framed list of the standard rows.
    setStyle<ListBase>(std::string(PickerList::ListStyle), [=](ListBase& l) {
        // Same look as the stock list, but held under its own name: an app theme that replaces the
        // stock list leaves the drop-down as it is.
        l.setBackground(nine(a.panel));
        l.setScrollBarsVisible(true);
        l.setScrollBarColor(Color::rgb(Ink, 0.35f));
    });
    setStock<TextItemRenderer>([this](TextItemRenderer& r) {
        r.setHeight(unit(60));
        r.setFormat(format(26, Ink, false, TextAlign::Left));
        // White text relies on the accent background set below; change the two together.
        r.setSelectedFormat(format(26, Surface, true, TextAlign::Left));
        r.setBackgroundColor(Color::rgb(Surface));
        r.setSelectedBackgroundColor(Color::rgb(Accent));
        r.setDividerColor(Color::rgb(0xE4E7EB));
        r.setPaddingLeft(unit(18));
    });
    setStyle<Button>(std::string(PickerList::ButtonStyle), [=, this](Button& b) {
        b.setDefaultSkin(nine(a.field));
        b.setSkin(ButtonState::Down, nine(a.fieldFocus));
        b.setLabelFormat(format(28, Ink, false, TextAlign::Left));
        b.setPadding(unit(12), unit(18), unit(12), unit(18));
        b.setDownScale(1);
        if (!hasValue(b.explicitHeight())) b.setHeight(unit(64));
    });
}

}  // namespace platform::ui
