#include "views/settings/SettingOption.h"

#include <algorithm>

#include "constants/AppConstants.h"
#include "platform/display/Scale3Image.h"
#include "platform/display/TextField.h"
#include "platform/ui/ToggleSwitch.h"
#include "ui/themes/KestrovaTheme.h"
#include "utils/ScreenUtils.h"
#include "utils/UIUtils.h"

namespace okey {

namespace {
constexpr double TOGGLE_TEXT_SIZE = 30;  // design units
}  // namespace

SettingOption::SettingOption(std::string label, bool selected) : labelText_(std::move(label)) {
    auto background = UIUtils::createScale3Image("setting_option_bg", 24, 12, WIDTH, HEIGHT, 0, 0);
    background->name = "settingOptionBg";
    addChild(background);
    label_ = UIUtils::createTextField(WIDTH - 300, HEIGHT, 30, 0, 32, 0xFFFFFF);
    label_->name = "settingOptionLabel";
    label_->setHAlign(platform::display::HAlign::Left);
    label_->setText(labelText_);
    addChild(label_);
    toggle_ = UIUtils::createToggle(WIDTH - 240 - 20, (HEIGHT - 60) / 2, *this);
    toggle_->name = "settingOptionToggle";
    // The theme's toggle texts are sized for a larger switch: in this one they would spill over
    // the row, so they take the height the thumb leaves them.
    auto on = KestrovaTheme::TOGGLE_SWITCH_ON_FORMAT, off = KestrovaTheme::TOGGLE_SWITCH_OFF_FORMAT;
    on.size = std::min(on.size, du(TOGGLE_TEXT_SIZE));
    off.size = std::min(off.size, du(TOGGLE_TEXT_SIZE));
    toggle_->setOnLabelFormat(on);
    toggle_->setOffLabelFormat(off);
    toggle_->setSelected(selected);
}

bool SettingOption::selected() const { return toggle_->isSelected(); }

void SettingOption::setSelected(bool on) { toggle_->setSelected(on); }

}  // namespace okey
