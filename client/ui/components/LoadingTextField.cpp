/*
 * Shows the bare text and starts a timer each time the field itself reaches the display; every
 * tick then sets the text again with the next dot string. Leaving the display resets the timer.
 */
#include "ui/components/LoadingTextField.h"

namespace okey {

using platform::display::events::AddedToStage;
using platform::display::events::RemovedFromStage;

LoadingTextField::LoadingTextField(float width, float height, std::string text, std::string fontName, float fontSize,
                                   platform::display::Color color, bool bold)
    : TextField(width, height, text, std::move(fontName), fontSize, color, bold), originalText_(std::move(text)) {
    connections_ += connect(AddedToStage, [this](platform::core::DispatchEvent& e) {
        if (e.target() != this) return;
        // The timer is made at the first showing, when the runtime's clock is there.
        if (!timer_) {
            timer_ = std::make_unique<platform::core::Timer>(DOT_INTERVAL_MS);
            // The bag is declared after timer_, so it is destroyed before the timer it is
            // connected to.
            connections_ += timer_->ticked.connect([this] { tick(); });
        }
        setText(originalText_);
        timer_->start();
    });
    connections_ += connect(RemovedFromStage, [this](platform::core::DispatchEvent& e) {
        if (e.target() == this && timer_) timer_->reset();
    });
}

void LoadingTextField::tick() {
    // dotCount_ starts at 1 because the bare text is already showing: the first ticks use 1, 2 and
    // 3, then 0 for bare.
    setText(originalText_ + DOTS[static_cast<std::size_t>(dotCount_)]);
    dotCount_ = dotCount_ >= 3 ? 0 : dotCount_ + 1;
}

}  // namespace okey
