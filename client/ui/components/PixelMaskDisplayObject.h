#pragma once
// A container whose children show only where a mask is opaque (or, inverted, where it is clear):
// the screens cut profile pictures into circles with it. Not animated, the masked result is drawn
// once per mask setting and then costs one image a frame.
#include <memory>

#include "platform/core/Signal.h"
#include "platform/display/Image.h"
#include "platform/display/RenderTexture.h"
#include "platform/display/Sprite.h"
#include "utils/log/RLogger.h"

namespace okey {

class PixelMaskDisplayObject : public platform::display::Sprite {
public:
    static constexpr const char* MASK_MODE = "mask";
    static constexpr const char* MASK_INVERTED_MODE = "maskinverted";

    explicit PixelMaskDisplayObject(float scaleFactor = -1, bool isAnimated = true);
    ~PixelMaskDisplayObject() override;

    // False (and logged) for a mask without width or height; the earlier state then stays.
    bool setMask(platform::display::NodePtr mask);
    bool inverted() const { return inverted_; }
    void setInverted(bool on);
    bool isAnimated() const { return animated_; }
    void setIsAnimated(bool on) { animated_ = on; }
    bool hasMaskTextures() const { return content_ != nullptr; }

    void draw(platform::display::Painter& painter) const override;
    void dispose() override;
    std::string_view kind() const override { return "PixelMaskDisplayObject"; }

private:
    void makeTextures();
    void freeTextures();

    static inline const RLogger logger{"PixelMaskDisplayObject"};
    platform::display::NodePtr mask_;
    bool inverted_ = false;
    bool animated_;
    float scale_;
    std::unique_ptr<platform::display::RenderTexture> maskTexture_, content_;
    std::shared_ptr<platform::display::Image> maskImage_, contentImage_;
    mutable bool drawn_ = false;
    platform::core::Connection contextRestored_;
};

}  // namespace okey
