/*
 * Builds a phrase row once, a background with a one-line label over it, and refills the label from
 * the row's data on each layout. New data only invalidates the row; the text changes when layout
 * runs.
 */
#include "ui/renderers/ChatPredefinedTextRenderer.h"

#include "constants/AppConstants.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "utils/ScreenUtils.h"
#include "utils/UIUtils.h"

namespace okey {
ChatPredefinedTextRenderer::ChatPredefinedTextRenderer() {
    name = "chatPhrase";
    background_ = UIUtils::createImage("chat_predefined_renderer_bg", 0, 0);
    background_->touchable = true;  // the row's hit area
    addChild(background_);
    // Starting at 10 and 20 narrower than the row, the label keeps 10 units free on both sides.
    label_ = UIUtils::createTextField(WIDTH - 20, HEIGHT, 10, 0, 28, 0xFFFFFF);
    label_->name = "chatPhraseLabel";
    label_->setVAlign(platform::display::VAlign::Center);
    label_->setWordWrap(false);
    label_->setAutoScale(true);
    addChild(label_);
}

ChatPredefinedTextRenderer::~ChatPredefinedTextRenderer() = default;

void ChatPredefinedTextRenderer::layout() {
    setActualSize(du(WIDTH), du(HEIGHT));
    // A row without data gets an empty label, so no earlier phrase stays behind.
    label_->setText(data() ? std::string(data()->label) : std::string{});
}

}  // namespace okey
