/*
 * Draws one row from a background quad, a divider line and a text field that are created once and
 * updated in place. Each layout() sets size, text and colours afresh from the current data and
 * selection, so a row given new data shows nothing of the old.
 */
#include "platform/ui/TextItemRenderer.h"

#include "platform/display/Quad.h"

namespace platform::ui {

TextItemRenderer::TextItemRenderer() {
    bg_ = std::make_shared<display::Quad>(1.f, 1.f);
    line_ = std::make_shared<display::Quad>(1.f, 1.f);
    field_ = std::make_shared<display::TextField>(1.f, 1.f);
    line_->touchable = false;
    field_->touchable = false;
    // Added in drawing order: the divider and the text lie over the background.
    addChild(bg_);
    addChild(line_);
    addChild(field_);
}

TextItemRenderer::~TextItemRenderer() = default;

void TextItemRenderer::layout() {
    const float w = hasValue(explicitWidth()) ? explicitWidth() : 200.f;
    const float h = hasValue(explicitHeight()) ? explicitHeight() : 30.f;
    setActualSize(w, h);
    bg_->setQuadSize(w, h);
    bg_->setColor(isSelected() ? selectedBackground_.get() : background_.get());
    line_->setQuadSize(w, 1);
    line_->y = h - 1;
    line_->setColor(divider_.get());
    // Falls back to the normal format until a selected one is set.
    const TextFormat& f = isSelected() && selectedFormat_.get() ? *selectedFormat_.get() : format_.get();
    // A row without data shows an empty text.
    field_->setText(data() ? *data() : std::string{});
    field_->setFontName(f.font);
    field_->setFontSize(f.size);
    field_->setColor(display::Color::rgb(f.color));
    field_->setBold(f.bold);
    field_->setHAlign(f.align == TextAlign::Left    ? display::HAlign::Left
                      : f.align == TextAlign::Right ? display::HAlign::Right
                                                    : display::HAlign::Center);
    field_->setVAlign(display::VAlign::Center);
    field_->setWordWrap(false);
    // The left padding is taken off both sides: 200 - 2 * 10 = 180 by default.
    field_->setBoxSize(std::max(1.f, w - 2 * padLeft_.get()), h);
    field_->x = padLeft_.get();
}

}  // namespace platform::ui
