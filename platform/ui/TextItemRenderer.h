/*
 * Holds a row's looks as styled properties with usable defaults and leaves the drawing to
 * layout(), which combines them with the data and selection kept by the base class.
 */
#pragma once
// The kit's standard row: one line of text over a background, with a selected look. The
// picker's drop-down list uses it; the stock theme sets its size and looks.
#include <string>

#include "platform/display/Quad.h"
#include "platform/display/TextField.h"
#include "platform/ui/ItemRenderer.h"
#include "platform/ui/TextFormat.h"

namespace platform::ui {

class TextItemRenderer : public ItemRenderer<std::string> {
public:
    // Theme::apply looks up initialisers by this exact text.
    static constexpr std::string_view Kind = "TextItemRenderer";
    std::string_view styleKind() const override { return Kind; }

    TextItemRenderer();
    ~TextItemRenderer() override;

    void setFormat(TextFormat f) { assign(format_, std::move(f)); }
    void setSelectedFormat(TextFormat f) { assign(selectedFormat_, std::optional{std::move(f)}); }
    void setBackgroundColor(display::Color c) { assign(background_, c); }
    void setSelectedBackgroundColor(display::Color c) { assign(selectedBackground_, c); }
    void setDividerColor(display::Color c) { assign(divider_, c); }
    void setPaddingLeft(float v) { assign(padLeft_, v); }
    const display::TextField& field() const { return *field_; }

protected:
    // Nothing is copied here: layout() reads data() again when it runs.
    void commitData() override { invalidate(); }
    void layout() override;

private:
    Styled<TextFormat> format_{TextFormat{"SourceSansPro", 16, 0x000000, false, TextAlign::Left}};
    // Empty until set; a selected row then differs by its background colour alone.
    Styled<std::optional<TextFormat>> selectedFormat_;
    Styled<display::Color> background_{display::Color::rgb(0xFFFFFF)};
    Styled<display::Color> selectedBackground_{display::Color::rgb(0xDDDDDD)};
    Styled<display::Color> divider_{display::Color::rgb(0xCCCCCC)};
    // Also kept free on the right when layout() works out the text width.
    Styled<float> padLeft_{10};
    // Held here as well as in the child list, so that layout() can reach each part by its own
    // type.
    std::shared_ptr<display::Quad> bg_, line_;
    std::shared_ptr<display::TextField> field_;
};

}  // namespace platform::ui
