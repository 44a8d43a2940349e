#pragma once
// The percentage shown over the splash while the assets load.
#include <memory>

#include "platform/display/Sprite.h"
#include "platform/display/Texture.h"

namespace platform::display {
class TextField;
class Image;
}  // namespace platform::display

namespace okey {

class ProgressBar : public platform::display::Sprite {
public:
    // circle: the ring the number sits in; none draws the number alone.
    explicit ProgressBar(platform::display::TexturePtr circle);

    float ratio() const { return ratio_; }
    // Writes the whole part of ratio x 100, without a percent sign.
    void setRatio(float ratio);

    const platform::display::TextField& label() const { return *label_; }

    // The text for a ratio: 0.29 shows "29" although 0.29 x 100 is 28.999... in binary.
    static int percent(float ratio);

private:
    float ratio_ = 0;
    std::shared_ptr<platform::display::Image> circle_;
    std::shared_ptr<platform::display::TextField> label_;
};

}  // namespace okey
