/*
 * Renders the children into one texture, multiplies it by the mask's alpha, and puts the result on
 * screen as a single image. setMask and setInverted rebuild the textures and clear drawn_; draw
 * fills them, on every frame when animated and otherwise until one pass has gone through a
 * renderer. With no mask set it draws like a plain Sprite.
 */
#include "ui/components/PixelMaskDisplayObject.h"

#include <string>

#include "platform/core/Runtime.h"
#include "platform/display/BlendModes.h"
#include "platform/display/Painter.h"

namespace okey {

using platform::display::BlendFactor;

namespace {
// Whole numbers without a fraction, as the error text shows them.
std::string number(float v) {
    if (v == static_cast<float>(static_cast<long long>(v))) return std::to_string(static_cast<long long>(v));
    // to_string gives six decimals, so 0.5 arrives as "0.500000" and is cut back to "0.5".
    std::string s = std::to_string(v);
    while (!s.empty() && s.back() == '0') s.pop_back();
    return s;
}
}  // namespace

PixelMaskDisplayObject::PixelMaskDisplayObject(float scaleFactor, bool isAnimated)
    : animated_(isAnimated), scale_(scaleFactor) {
    // The zero source factor adds none of the mask's own colour; what is already in the target is
    // scaled by the mask's alpha. At alpha 0.25 the normal mode keeps a quarter of the content,
    // the inverted one three quarters.
    platform::display::registerBlendMode(MASK_MODE, BlendFactor::Zero, BlendFactor::SourceAlpha);
    platform::display::registerBlendMode(MASK_INVERTED_MODE, BlendFactor::Zero, BlendFactor::OneMinusSourceAlpha);
    if (auto* rt = platform::core::Runtime::current())
        contextRestored_ = rt->contextRestored.connect([this] {
            if (mask_) makeTextures();
        });
}

PixelMaskDisplayObject::~PixelMaskDisplayObject() = default;

bool PixelMaskDisplayObject::setMask(platform::display::NodePtr mask) {
    if (!mask) {
        mask_.reset();
        freeTextures();
        return true;
    }
    // The size is checked before mask_ is replaced, which is what leaves the earlier mask and its
    // textures in force on failure.
    const float w = mask->width(), h = mask->height();
    if (w <= 0 || h <= 0) {
        logger.error("Mask must have dimensions. Current dimensions are " + number(w) + "x" + number(h) + ".");
        return false;
    }
    mask_ = std::move(mask);
    makeTextures();
    return true;
}

void PixelMaskDisplayObject::setInverted(bool on) {
    if (inverted_ == on) return;
    inverted_ = on;
    // The blend mode is set on the mask image when it is made, so a change rebuilds the images and
    // forces a new drawing.
    if (mask_) makeTextures();
}

void PixelMaskDisplayObject::makeTextures() {
    freeTextures();
    // The textures take the mask's size at this moment; a mask that is resized later needs another
    // setMask.
    const float w = mask_->width(), h = mask_->height();
    maskTexture_ = std::make_unique<platform::display::RenderTexture>(w, h, scale_);
    content_ = std::make_unique<platform::display::RenderTexture>(w, h, scale_);
    maskImage_ = std::make_shared<platform::display::Image>(maskTexture_->texture());
    maskImage_->blendMode = platform::display::blendModeByName(inverted_ ? MASK_INVERTED_MODE : MASK_MODE);
    contentImage_ = std::make_shared<platform::display::Image>(content_->texture());
    drawn_ = false;
}

void PixelMaskDisplayObject::freeTextures() {
    // The images go before the textures they show.
    maskImage_.reset();
    contentImage_.reset();
    maskTexture_.reset();
    content_.reset();
    drawn_ = false;
}

void PixelMaskDisplayObject::draw(platform::display::Painter& painter) const {
    if (!mask_ || !content_) {
        Sprite::draw(painter);
        return;
    }
    // When not animated, later changes to the children or the mask do not show until the textures
    // are made again.
    if (animated_ || !drawn_) {
        painter.flush();  // what the screen pass holds goes out before the targets change
        maskTexture_->clear();
        maskTexture_->draw(*mask_);
        content_->clear();
        // The children land from the origin, cut to the mask's size, then the mask over them.
        content_->drawBundled([this](platform::display::RenderTexture& into) {
            for (const auto& child : children()) into.draw(*child);
            into.draw(*maskImage_);
        });
        // Without a renderer the pass does not count as drawn, so the next frame tries again.
        drawn_ = platform::display::RenderTexture::renderer() != nullptr;
    }
    painter.drawNode(*contentImage_);
}

void PixelMaskDisplayObject::dispose() {
    // mask_ stays set after disposal, so a handler left connected would make the textures again.
    contextRestored_.disconnect();
    freeTextures();
    Sprite::dispose();
}

}  // namespace okey
