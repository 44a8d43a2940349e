#pragma once
// The kit every screen builds with: text forms of chip amounts and names, and the shortcuts to
// the modal dialog and the buy-chips popup.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/display/Texture.h"

namespace platform::display {
class Node;
class Sprite;
class Image;
class Quad;
class TextField;
class Scale3Image;
class Scale9Image;
}  // namespace platform::display
namespace platform::ui {
class Button;
class ToggleSwitch;
}  // namespace platform::ui

namespace okey {

class UIUtils {
public:
    UIUtils() = delete;

    // Makes the amount formatter; a second call changes nothing.
    static void init();

    // Placement at design-unit offsets from the edges of the visible screen.
    static void positionTopLeft(platform::display::Node& element, double top, double left);
    static void positionTopRight(platform::display::Node& element, double top, double right);
    static void positionTop(platform::display::Node& element, double top);
    static void positionBottomLeft(platform::display::Node& element, double bottom, double left);
    static void positionBottomRight(platform::display::Node& element, double bottom, double right);
    static void positionRight(platform::display::Node& element, double right);

    // Untouchable text fields in the bitmap fonts; sizes in design units, colour 0xRRGGBB.
    static std::shared_ptr<platform::display::TextField> createTextField(double width, double height, double x,
                                                                         double y, int fontSize, std::uint32_t color);
    static std::shared_ptr<platform::display::TextField> createTextFieldThin(double width, double height, double x,
                                                                             double y, int fontSize,
                                                                             std::uint32_t color);

    // Panels; the four slice textures are taken from the assets once and kept here.
    static std::shared_ptr<platform::display::Scale9Image> createGoldPanel();
    static std::shared_ptr<platform::display::Scale3Image> createBlackThinPanel();
    static std::shared_ptr<platform::display::Scale9Image> createDarkPanel(double width, double height);
    static std::shared_ptr<platform::display::Scale9Image> createWhitePanel(double width, double height);
    static std::shared_ptr<platform::display::Scale3Image> createScale3Image(const std::string& name,
                                                                             double firstRegion, double regionWidth,
                                                                             double width, double height, double x,
                                                                             double y);
    static std::shared_ptr<platform::display::Scale3Image> createHeadingImage();
    static std::shared_ptr<platform::display::Image> createImage(const std::string& name, double x, double y);
    static std::shared_ptr<platform::display::Image> createDividerThin();
    static std::shared_ptr<platform::display::Image> createDividerGray();
    // The modal backdrop over the whole visible screen; it takes touches.
    static std::shared_ptr<platform::display::Quad> createDarkener();
    static std::shared_ptr<platform::display::Image> createPopupBg();

    static std::shared_ptr<platform::ui::Button> createButton(const std::string& name, double x, double y);
    // A texture button with a text label in the one label style every such button shares (bold
    // white, 28 design units), so buttons side by side read as one kind.
    static std::shared_ptr<platform::ui::Button> createLabelButton(const std::string& name, double x, double y,
                                                                   std::string label = {});
    static std::shared_ptr<platform::ui::Button> createBackButton(double x, double y);
    static std::shared_ptr<platform::ui::Button> createCloseDarkButton(double x, double y);
    // A 240 x 60 on/off switch reading "AÇIK" and "KAPALI", added to parent.
    static std::shared_ptr<platform::ui::ToggleSwitch> createToggle(double x, double y,
                                                                    platform::display::Sprite& parent);

    // A texture of the assets by name; a missing one is logged and stands in as a clear pixel.
    static platform::display::TexturePtr texture(const std::string& name);
    // Forgets the four cached panel textures; for tests.
    static void resetCache();

    // Chip amounts in the en_US form: currency(1000000) is "$1,000,000", currency(12.5) "$12.5".
    static std::string currency(double amount);
    static std::string currencyPlain(double amount);
    // Above 999999: millions with `digits` decimals and "M+" ("1.00M+"); otherwise currencyPlain.
    static std::string currencyWithM(double value, int digits);
    // NaN for a text that is not an en_US amount.
    static double parseCurrency(std::string_view value);

    // Longer than maxChars characters: the first maxChars - 2 and "..".
    static std::string shortenName(std::string_view name, int maxChars);
    // "Ayşe Nur Kaya" -> "Ayşe K."; one word stays whole.
    static std::string removeSurname(std::string_view word);

    // Opens the one modal dialog; a dialog already open is replaced, texts and callbacks alike.
    static void showDialog(std::string title, std::string message, std::string acceptLabel = "Tamam",
                           std::function<void()> acceptFunc = {}, std::string declineLabel = "",
                           std::function<void()> declineFunc = {});
    // Opens the buy-chips popup with `message` under the title "Yetersiz Çip".
    static void notEnoughChips(std::string message);
};

}  // namespace okey
