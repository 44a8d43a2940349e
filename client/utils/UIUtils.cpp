/*
 * Builds the shared pieces of the screens, from text fields, panels and buttons to dialogs, and
 * formats names and amounts. Sizes and offsets passed in are design units, which du turns into
 * stage units, while edge positions are measured from the visible screen. Pictures are looked up
 * through texture, which substitutes a single pixel for a missing one, and the panel factories add
 * a cache on top. Amounts go through one formatter that is made on first need.
 */
#include "utils/UIUtils.h"

#include <cstdio>
#include <map>
#include <memory>
#include <vector>

#include "constants/AppConstants.h"
#include "constants/MyFonts.h"
#include "constants/ViewKeys.h"
#include "objects/DialogParams.h"
#include "platform/assets/AssetManager.h"
#include "platform/core/Utf8.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/Scale3Image.h"
#include "platform/display/Scale9Image.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/ui/Button.h"
#include "platform/ui/ToggleSwitch.h"
#include "utils/CurrencyFormatter.h"
#include "utils/ScreenUtils.h"
#include "utils/StoredTextures.h"
#include "ui/themes/KestrovaTheme.h"
#include "utils/ViewManager.h"
#include "utils/log/RLogger.h"

namespace okey {
namespace {

using platform::display::Color;
using platform::display::Image;
using platform::display::Node;
using platform::display::Quad;
using platform::display::Rect;
using platform::display::Scale3Image;
using platform::display::Scale9Image;
using platform::display::TextField;
using platform::display::TexturePtr;

const RLogger logger("UIUtils");

// The four panel textures, taken once; their names then leave the asset manager.
std::map<std::string, TexturePtr>& panelCache() {
    static std::map<std::string, TexturePtr> cache;
    return cache;
}

// Looks in the cache first because the asset manager gives the name up after the first call;
// asking it again would find nothing.
TexturePtr cachedPanel(const std::string& name) {
    auto& cache = panelCache();
    if (auto it = cache.find(name); it != cache.end()) return it->second;
    TexturePtr t = UIUtils::texture(name);
    cache[name] = t;
    if (appAssets) appAssets->removeTexture(name);
    return t;
}

// Shared by the two public text field factories, which differ only in the font. The field starts
// empty and takes no touches.
std::shared_ptr<TextField> textField(const char* font, double width, double height, double x, double y, int fontSize,
                                     std::uint32_t color) {
    auto tf = std::make_shared<TextField>(du(width), du(height), std::string(), font, du(fontSize), Color::rgb(color));
    tf->setPosition(du(x), du(y));
    tf->touchable = false;
    return tf;
}

// Empty until init runs, so callers go through fmt rather than dereferencing this directly.
std::unique_ptr<CurrencyFormatter>& formatter() {
    static std::unique_ptr<CurrencyFormatter> f;
    return f;
}

const CurrencyFormatter& fmt() {
    // The kit is initialised at start-up before any screen; a formatter made here keeps an early
    // caller (a test, a log line) from dereferencing nothing.
    if (!formatter()) UIUtils::init();
    return *formatter();
}

// Names are counted and cut in whole characters, never inside one.
std::size_t codePointPrefix(std::string_view s, std::size_t count) { return platform::core::utf8::prefix(s, count); }

std::size_t codePointCount(std::string_view s) { return platform::core::utf8::count(s); }

}  // namespace

void UIUtils::init() {
    // A repeated call keeps the existing formatter, so it does not matter whether start-up or an
    // early caller comes first.
    if (!formatter()) formatter() = std::make_unique<CurrencyFormatter>();
}

std::string UIUtils::currency(double amount) { return fmt().format(amount); }

std::string UIUtils::currencyPlain(double amount) { return fmt().formatPlain(amount); }

// Amounts up to 999999 are written in full, larger ones in millions. With one digit, 2340000
// becomes 2.3 and reads "2.3M+"; the last digit is rounded, not cut. A negative digit count is
// taken as 0, giving "2M+".
std::string UIUtils::currencyWithM(double value, int digits) {
    if (value > 999999) {
        // The largest double divided by a million has 303 digits before the point, so 400 bytes
        // also leave room for the usual few decimals; snprintf stops at the end of the buffer in
        // any case.
        char buf[400];
        std::snprintf(buf, sizeof buf, "%.*f", digits < 0 ? 0 : digits, value / 1000000.0);
        return std::string(buf) + "M+";
    }
    return currencyPlain(value);
}

double UIUtils::parseCurrency(std::string_view value) { return fmt().parse(value); }

// The two dots count towards the limit. With maxChars 10, "Abdurrahman" has 11 characters, so its
// first 8 are kept and the result is "Abdurrah..", exactly 10 long.
std::string UIUtils::shortenName(std::string_view name, int maxChars) {
    // A limit below 2 has no room for the dots and returns the name whole, which also keeps the
    // subtraction below from going negative.
    if (maxChars < 2 || codePointCount(name) <= static_cast<std::size_t>(maxChars)) return std::string(name);
    return std::string(name.substr(0, codePointPrefix(name, static_cast<std::size_t>(maxChars - 2)))) + "..";
}

// Keeps the first word and the initial of the last one, so "Ali Can Demir" becomes "Ali D." and
// middle names disappear. This is not the GenelUtils method of the same name, which removes such
// an initial.
std::string UIUtils::removeSurname(std::string_view word) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    // The pieces are views into word, so nothing is copied until the result is built. Two blanks
    // in a row give an empty piece between them.
    while (true) {
        const auto blank = word.find(' ', start);
        pieces.push_back(word.substr(start, blank == std::string_view::npos ? std::string_view::npos : blank - start));
        if (blank == std::string_view::npos) break;
        start = blank + 1;
    }
    // A name without a blank has no surname to shorten.
    if (pieces.size() < 2) return std::string(word);
    const std::string_view last = pieces.back();
    // The initial is cut as a whole character, so a surname starting with "Ş" or "Ç" keeps both
    // bytes of its letter.
    return std::string(pieces.front()) + " " + std::string(last.substr(0, codePointPrefix(last, 1))) + ".";
}

// Callers use the result without a null check, for instance to read its width, so a missing name
// or an absent asset manager must still yield a texture. The error is logged at each such call.
TexturePtr UIUtils::texture(const std::string& name) {
    if (appAssets) {
        if (TexturePtr t = appAssets->getTexture(name)) return t;
    }
    logger.error("Missing texture: " + name);
    platform::display::Bitmap pixel(1, 1);
    return platform::display::Texture::fromBitmap(std::move(pixel), 1, name);
}

// The panel names have left the asset manager by then, so the assets must be loaded again before
// the next panel is made.
void UIUtils::resetCache() { panelCache().clear(); }

void UIUtils::positionTopLeft(Node& e, double top, double left) {
    const Rect s = screen();
    e.setPosition(s.left() + du(left), s.top() + du(top));
}

// The element's current width is subtracted, so it must have its final size before this call; a
// later resize does not move it. With a scale of 1, a right edge at 960, a margin of 20 and a
// width of 100, x becomes 840.
void UIUtils::positionTopRight(Node& e, double top, double right) {
    const Rect s = screen();
    e.setPosition(s.right() - du(right) - e.width(), s.top() + du(top));
}

// Sets y alone, so an x chosen earlier stays.
void UIUtils::positionTop(Node& e, double top) { e.y = screen().top() + du(top); }

// Needs the final height, as the bottom edge is what is being aligned.
void UIUtils::positionBottomLeft(Node& e, double bottom, double left) {
    const Rect s = screen();
    e.setPosition(s.left() + du(left), s.bottom() - du(bottom) - e.height());
}

void UIUtils::positionBottomRight(Node& e, double bottom, double right) {
    const Rect s = screen();
    e.setPosition(s.right() - du(right) - e.width(), s.bottom() - du(bottom) - e.height());
}

// Sets x alone and, like the other right-hand variants, relies on the current width.
void UIUtils::positionRight(Node& e, double right) { e.x = screen().right() - du(right) - e.width(); }

std::shared_ptr<TextField> UIUtils::createTextField(double width, double height, double x, double y, int fontSize,
                                                    std::uint32_t color) {
    return textField(MyFonts::LATO_BLACK, width, height, x, y, fontSize, color);
}

std::shared_ptr<TextField> UIUtils::createTextFieldThin(double width, double height, double x, double y, int fontSize,
                                                        std::uint32_t color) {
    return textField(MyFonts::LATO_LIGHT, width, height, x, y, fontSize, color);
}

// Despite the name, the picture used is "panel_blue". The panel starts at the texture's own size,
// already in stage units and so not passed through du; callers wanting another size set it
// afterwards.
std::shared_ptr<Scale9Image> UIUtils::createGoldPanel() {
    auto t = cachedPanel("panel_blue");
    auto panel = std::make_shared<Scale9Image>(t, Rect{du(60), du(60), du(20), du(20)});
    panel->setSize(t->width(), t->height());
    panel->touchable = false;
    return panel;
}

std::shared_ptr<Scale3Image> UIUtils::createBlackThinPanel() {
    auto t = cachedPanel("black_nine_scale");
    auto panel = std::make_shared<Scale3Image>(t, du(20), du(20));
    panel->setSize(t->width(), t->height());
    panel->touchable = false;
    return panel;
}

// Unlike the gold and black panels, this one is sized by the caller, in design units.
std::shared_ptr<Scale9Image> UIUtils::createDarkPanel(double width, double height) {
    auto panel = std::make_shared<Scale9Image>(cachedPanel("loader_9scale"), Rect{du(32), du(32), du(10), du(10)});
    panel->setSize(du(width), du(height));
    panel->touchable = false;
    return panel;
}

std::shared_ptr<Scale9Image> UIUtils::createWhitePanel(double width, double height) {
    auto panel = std::make_shared<Scale9Image>(cachedPanel("loader_white_9scale"), Rect{du(30), du(30), du(4), du(4)});
    panel->setSize(du(width), du(height));
    panel->touchable = false;
    return panel;
}

// Takes the picture directly from texture, without the panel cache, so its name stays available in
// the asset manager.
std::shared_ptr<Scale3Image> UIUtils::createScale3Image(const std::string& name, double firstRegion, double regionWidth,
                                                        double width, double height, double x, double y) {
    auto image = std::make_shared<Scale3Image>(texture(name), du(firstRegion), du(regionWidth));
    image->setSize(du(width), du(height));
    image->setPosition(du(x), du(y));
    image->touchable = false;
    return image;
}

// Leaves touchable at its default, where the panels above turn it off.
std::shared_ptr<Scale3Image> UIUtils::createHeadingImage() {
    auto t = texture("list_heading_shade");
    auto image = std::make_shared<Scale3Image>(t, du(10), du(10));
    image->setSize(t->width(), t->height());
    return image;
}

std::shared_ptr<Image> UIUtils::createImage(const std::string& name, double x, double y) {
    auto image = std::make_shared<Image>(texture(name));
    image->setPosition(du(x), du(y));
    image->touchable = false;
    return image;
}

// Only the thickness is fixed, at 2 design units; position and length are left to the caller.
std::shared_ptr<Image> UIUtils::createDividerThin() {
    auto image = createImage("divider_cool", 0, 0);
    image->setHeight(du(2));
    return image;
}

std::shared_ptr<Image> UIUtils::createDividerGray() {
    auto image = createImage("divider_gray", 0, 0);
    image->setHeight(du(1));
    return image;
}

// Covers the visible screen as measured now and does not follow a later change of size. At an
// alpha of 0.8, a fifth of what lies beneath still shows through.
std::shared_ptr<Quad> UIUtils::createDarkener() {
    const Rect s = screen();
    auto quad = std::make_shared<Quad>(s.width, s.height, Color::rgb(0x000000));
    quad->setPosition(s.left(), s.top());
    quad->alpha = 0.8f;
    return quad;
}

std::shared_ptr<Image> UIUtils::createPopupBg() {
    // The prepared texture is empty until StoredTextures has been filled, so the named asset
    // stands in for it.
    TexturePtr t = StoredTextures::POPUP_BG ? StoredTextures::POPUP_BG : texture("popup_bg");
    auto image = std::make_shared<Image>(t);
    const Rect s = screen();
    image->setPosition(s.left(), s.top());
    // The background is drawn without mixing it with what lies below, so it suits only a picture
    // meant to cover everything under it.
    image->blendMode = platform::display::BlendMode::None;
    return image;
}

// Sets the default skin alone. A missing picture still gives a working button object, with a
// one-pixel skin.
std::shared_ptr<platform::ui::Button> UIUtils::createButton(const std::string& name, double x, double y) {
    auto button = std::make_shared<platform::ui::Button>();
    button->setDefaultSkin(std::make_shared<Image>(texture(name)));
    button->setPosition(du(x), du(y));
    return button;
}

// The font size of 28 is in design units, like the position.
std::shared_ptr<platform::ui::Button> UIUtils::createLabelButton(const std::string& name, double x, double y,
                                                                 std::string label) {
    auto button = createButton(name, x, y);
    button->setLabelFormat({MyFonts::SOURCE_SANS_PRO, du(28), 0xFFFFFF, true});
    button->setLabel(std::move(label));
    return button;
}

std::shared_ptr<platform::ui::Button> UIUtils::createBackButton(double x, double y) {
    return createButton("btn_back", x, y);
}

std::shared_ptr<platform::ui::Button> UIUtils::createCloseDarkButton(double x, double y) {
    return createButton("btn_close_dark", x, y);
}

// Adds the toggle to the parent itself, unlike the other factories here, so the caller must not
// add it again; the returned pointer is for listening and for setting its state.
std::shared_ptr<platform::ui::ToggleSwitch> UIUtils::createToggle(double x, double y,
                                                                  platform::display::Sprite& parent) {
    auto toggle = std::make_shared<platform::ui::ToggleSwitch>();
    toggle->setOnText("AÇIK");
    toggle->setOffText("KAPALI");
    // The theme styles these two parts by name; the labels take the theme's toggle formats.
    toggle->track().styleNames.emplace_back(KestrovaTheme::TOGGLE_OFF_TRACK);
    toggle->thumb().styleNames.emplace_back(KestrovaTheme::TOGGLE_THUMB_GREEN_RECT);
    // The on label repeats the default format, and only the off label differs.
    toggle->setDefaultLabelFormat(KestrovaTheme::TOGGLE_SWITCH_ON_FORMAT);
    toggle->setOnLabelFormat(KestrovaTheme::TOGGLE_SWITCH_ON_FORMAT);
    toggle->setOffLabelFormat(KestrovaTheme::TOGGLE_SWITCH_OFF_FORMAT);
    toggle->setSize(du(240), du(60));
    toggle->setPosition(du(x), du(y));
    parent.addChild(toggle);
    return toggle;
}

void UIUtils::showDialog(std::string title, std::string message, std::string acceptLabel,
                         std::function<void()> acceptFunc, std::string declineLabel,
                         std::function<void()> declineFunc) {
    // DialogParams takes the four texts first and then the two functions, whereas this method
    // pairs each label with its function; keep that order when adding a field.
    DialogParams params{std::move(title),        std::move(message),    std::move(acceptLabel),
                        std::move(declineLabel), std::move(acceptFunc), std::move(declineFunc)};
    ViewManager::instance().openView(ViewKeys::DIALOG, std::move(params));
}

// The message travels as the parameter of the chip purchase view, so no separate dialog opens
// first.
void UIUtils::notEnoughChips(std::string message) {
    ViewManager::instance().openView(ViewKeys::BUY_CHIPS, std::move(message));
}

}  // namespace okey
