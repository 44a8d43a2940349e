#pragma once
// An on/off switch: a track with a thumb that sits left when off and right when on, and the
// on or off text beside it. A tap flips it; a drag moves the thumb and settles on the nearer side.
#include <memory>
#include <string>

#include "platform/display/TextField.h"
#include "platform/ui/Button.h"

namespace platform::ui {

class ToggleSwitch : public Control {
public:
    static constexpr std::string_view Kind = "ToggleSwitch";
    std::string_view styleKind() const override { return Kind; }
    static constexpr std::string_view TrackStyle = "toggle-switch-track";
    static constexpr std::string_view ThumbStyle = "toggle-switch-thumb";

    ToggleSwitch();
    ~ToggleSwitch() override;

    bool isSelected() const { return selected_; }
    void setSelected(bool on);

    void setOnText(std::string text);
    void setOffText(std::string text);
    const std::string& onText() const { return onText_; }
    const std::string& offText() const { return offText_; }
    // The on label's format, the off label's, and the one for every other state (disabled).
    void setOnLabelFormat(TextFormat f);
    void setOffLabelFormat(TextFormat f);
    void setDefaultLabelFormat(TextFormat f);

    Button& track() { return *track_; }
    Button& thumb() { return *thumb_; }
    const display::TextField& onLabel() const { return *onLabel_; }
    const display::TextField& offLabel() const { return *offLabel_; }

    core::Signal<> changed;

protected:
    void layout() override;

private:
    void onTouch(core::DispatchEvent& e);
    static void applyFormat(display::TextField& tf, const TextFormat& f);

    bool selected_ = false;
    std::string onText_ = "ON", offText_ = "OFF";
    Styled<std::optional<TextFormat>> onFormat_, offFormat_, defaultFormat_;
    std::shared_ptr<Button> track_, thumb_;
    std::shared_ptr<display::TextField> onLabel_, offLabel_;
    display::Point touchStart_;
    bool dragging_ = false;
    float dragX_ = 0;
};

}  // namespace platform::ui
