#pragma once
// A button that keeps a selection. A tap flips it, unless it belongs to a ToggleGroup, which
// then decides. `changed` is raised on every change of selection, by touch or by code.
#include "platform/ui/Button.h"

namespace platform::ui {

class ToggleGroup;

class ToggleButton : public Button {
public:
    static constexpr std::string_view Kind = "ToggleButton";
    std::string_view styleKind() const override { return Kind; }

    using Button::Button;
    ~ToggleButton() override;

    bool isSelected() const override { return selected_; }
    void setSelected(bool selected);
    // Whether a tap changes the selection (on by default).
    bool isToggle() const { return toggle_; }
    void setToggle(bool on) { toggle_ = on; }

    ToggleGroup* group() const { return group_; }

    core::Signal<> changed;

protected:
    void trigger() override;

private:
    friend class ToggleGroup;
    bool selected_ = false;
    bool toggle_ = true;
    ToggleGroup* group_ = nullptr;
};

// A check box: a toggle button drawn with a box icon beside its label.
class Check : public ToggleButton {
public:
    static constexpr std::string_view Kind = "Check";
    std::string_view styleKind() const override { return Kind; }
    using ToggleButton::ToggleButton;
};

// A radio button: a tap selects it and never clears it; a group keeps one selected.
class Radio : public ToggleButton {
public:
    static constexpr std::string_view Kind = "Radio";
    std::string_view styleKind() const override { return Kind; }
    using ToggleButton::ToggleButton;

protected:
    void trigger() override;
};

}  // namespace platform::ui
