#pragma once
// A row of the chat overlay's ready phrases: the phrase over its background. A tap selects the
// row, and the overlay sends the phrase on the change; a disabled row takes no touches.
#include <memory>

#include "constants/UIConstants.h"
#include "platform/ui/ItemRenderer.h"

namespace platform::display {
class Image;
class TextField;
}  // namespace platform::display

namespace okey {

class ChatPredefinedTextRenderer : public platform::ui::ItemRenderer<UIConstants::Message> {
public:
    // The row in design units.
    static constexpr float WIDTH = 320, HEIGHT = 70;

    ChatPredefinedTextRenderer();
    ~ChatPredefinedTextRenderer() override;

    const platform::display::TextField& labelField() const { return *label_; }

protected:
    void commitData() override { invalidate(); }
    void layout() override;
    void enabledChanged() override { touchable = isEnabled(); }

private:
    std::shared_ptr<platform::display::Image> background_;
    std::shared_ptr<platform::display::TextField> label_;
};

}  // namespace okey
