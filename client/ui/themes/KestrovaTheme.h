#pragma once
// The app's theme: the kit's stock look for every control without a style name, plus the app's
// named styles, and the text formats the toggle switches use.
#include <memory>

#include "platform/ui/StockTheme.h"
#include "platform/ui/TextFormat.h"

namespace platform::display {
class Node;
}

namespace okey {

class KestrovaTheme : public platform::ui::StockTheme {
public:
    static constexpr const char* LIST_TRANSPARENT = "LIST_TRANSPARENT";
    static constexpr const char* CHECK_DEFAULT = "CHECK_DEFAULT";
    static constexpr const char* CHAT_TEXT_INPUT = "CHAT_TEXT_INPUT";
    static constexpr const char* CHAT_TEXT_AREA = "CHAT_TEXT_AREA";
    static constexpr const char* REPORT_RADIO = "REPORT_RADIO";
    static constexpr const char* SLIDER_TRACK = "SLIDER_TRACK";
    static constexpr const char* RATE_US_PICKER = "RATE_US_PICKER";
    static constexpr const char* RATE_US_PICKER_BUTTON = "RATE_US_PICKER_BUTTON";
    static constexpr const char* RATE_US_PICKER_LIST = "RATE_US_PICKER_LIST";
    static constexpr const char* RATE_US_PICKER_ITEM = "RATE_US_PICKER_ITEM";
    static constexpr const char* TOGGLE_OFF_TRACK = "TOGGLE_OFF_TRACK";
    static constexpr const char* TOGGLE_THUMB_GREEN_RECT = "TOGGLE_THUMB_GREEN_RECT";
    static constexpr const char* FOOTER_BUTTON = "FOOTER_BUTTON";
    // The footer bar's button class styles under this kind.
    static constexpr const char* FOOTER_BUTTON_KIND = "FooterButton";

    // Built once the scale factor is known (by the first theme made).
    inline static int TOGGLE_FONT_SIZE = 72;
    inline static platform::ui::TextFormat TOGGLE_SWITCH_ON_FORMAT;
    inline static platform::ui::TextFormat TOGGLE_SWITCH_OFF_FORMAT;
    inline static platform::ui::TextFormat CHECK_ELEMENT_FORMAT;
    inline static platform::ui::TextFormat CHECK_SELECTED_ELEMENT_FORMAT;
    inline static platform::ui::TextFormat RADIO_REPORT_ELEMENT_FORMAT;
    inline static platform::ui::TextFormat RADIO_REPORT_SELECTED_ELEMENT_FORMAT;

    // `container`: the node whose controls it styles (none: the whole display); `scaleToDensity`
    // asks the stock theme to fit its own styles to the screen's density.
    explicit KestrovaTheme(const platform::display::Node* container = nullptr, bool scaleToDensity = true);

    // Puts a theme in force for its container.
    static std::shared_ptr<KestrovaTheme> install(const platform::display::Node* container = nullptr,
                                                  bool scaleToDensity = true);
    const platform::display::Node* container() const { return container_; }

    // The formats for the current scale factor.
    static void buildFormats();

private:
    void initialize();
    const platform::display::Node* container_ = nullptr;
    platform::ui::TextFormat buttonFormat_;
};

}  // namespace okey
