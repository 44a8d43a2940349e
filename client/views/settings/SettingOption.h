#pragma once
// One on/off row of the settings screen: its label on a rounded strip and a switch at the right.
// Flipping the switch does nothing by itself; the screen reads the rows when it closes.
#include <memory>
#include <string>

#include "platform/display/Sprite.h"

namespace platform::display {
class TextField;
}
namespace platform::ui {
class ToggleSwitch;
}

namespace okey {

class SettingOption : public platform::display::Sprite {
public:
    static constexpr double WIDTH = 660, HEIGHT = 80;  // design units

    SettingOption(std::string label, bool selected);

    bool selected() const;
    void setSelected(bool on);
    platform::ui::ToggleSwitch& toggle() const { return *toggle_; }
    const std::string& label() const { return labelText_; }

    std::string_view kind() const override { return "SettingOption"; }

private:
    std::string labelText_;
    std::shared_ptr<platform::display::TextField> label_;
    std::shared_ptr<platform::ui::ToggleSwitch> toggle_;
};

}  // namespace okey
