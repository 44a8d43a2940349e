#pragma once
// A text field whose text is followed by growing dots while it is on the display: bare, ".",
// "..", "...", bare again, one step every 500 ms on the runtime's clock.
#include <array>
#include <memory>
#include <string>

#include "platform/core/Signal.h"
#include "platform/core/Timer.h"
#include "platform/display/TextField.h"

namespace okey {

class LoadingTextField : public platform::display::TextField {
public:
    static constexpr double DOT_INTERVAL_MS = 500;
    static constexpr std::array<const char*, 4> DOTS = {"", ".", "..", "..."};

    LoadingTextField(float width, float height, std::string text, std::string fontName = "Verdana", float fontSize = 12,
                     platform::display::Color color = platform::display::Color::rgb(0x000000), bool bold = false);

    // The text before the dots; shows from the next step, or at once when the field next
    // reaches the display.
    void setOriginalText(std::string text) { originalText_ = std::move(text); }
    const std::string& originalText() const { return originalText_; }

    std::string_view kind() const override { return "LoadingTextField"; }

private:
    void tick();

    std::string originalText_;
    int dotCount_ = 1;
    std::unique_ptr<platform::core::Timer> timer_;
    platform::core::ConnectionBag connections_;
};

}  // namespace okey
