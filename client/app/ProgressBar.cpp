/*
 * Sets a number, inside a ring if one is given, low in the middle of the stage and rewrites it as
 * the ratio changes.
 */
#include "app/ProgressBar.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "constants/AppConstants.h"
#include "constants/Constants.h"
#include "constants/MyFonts.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"

namespace okey {

using platform::display::Color;

ProgressBar::ProgressBar(platform::display::TexturePtr circle) {
    const float scale = static_cast<float>(AppConstants::SCALE_FACTOR);
    // The ring's width serves for both sides of the square, and is read before circle is moved
    // from. Without a ring, scale 2 gives a side of 120 / 2 = 60.
    const float size = circle ? circle->width() : 120 / scale;
    // Low in the middle of the screen.
    const float left = (Constants::STAGE_WIDTH - size) / 2;
    const float top = Constants::STAGE_HEIGHT - size - 40 / scale;
    if (circle) {
        circle_ = std::make_shared<platform::display::Image>(std::move(circle));
        circle_->setPosition(left, top);
        circle_->touchable = false;
        addChild(circle_);
    }
    label_ = std::make_shared<platform::display::TextField>(size, size, "0", MyFonts::LATO_LIGHT, 28 / scale,
                                                            Color::rgb(0xFFFFFF));
    label_->name = "progressText";
    label_->setPosition(left, top);
    label_->touchable = false;
    addChild(label_);
    touchable = false;
}

int ProgressBar::percent(float ratio) {
    const double r = std::clamp(static_cast<double>(ratio), 0.0, 1.0);
    // The 1e-4 lifts values just under a whole number: 0.29f gives about 28.9999992, then
    // 29.0000992, so 29, while 0.999 still gives 99.
    return static_cast<int>(std::floor(r * 100 + 1e-4));
}

void ProgressBar::setRatio(float ratio) {
    // Kept unclamped: after 1.2, ratio() returns 1.2 while the label shows 100.
    ratio_ = ratio;
    label_->setText(std::to_string(percent(ratio)));
}

}  // namespace okey
