/*
 * Draws a texture over the quad's bounds, through the painter's image() when the four corner
 * colours match and through quad() when they differ. Without a texture it draws nothing.
 */
#include "platform/display/Image.h"

#include "platform/display/Painter.h"

namespace platform::display {

Image::Image(TexturePtr texture)
    : Quad(texture ? texture->width() : 0, texture ? texture->height() : 0), texture_(std::move(texture)) {}

void Image::setTexture(TexturePtr texture) { texture_ = std::move(texture); }

void Image::readjustSize() {
    if (!texture_) return;
    w_ = texture_->width();
    h_ = texture_->height();
}

void Image::draw(Painter& painter) const {
    if (!texture_) return;
    const bool tinted = colors_[0] != colors_[1] || colors_[0] != colors_[2] || colors_[0] != colors_[3];
    if (!tinted) {
        painter.image(*texture_, localBounds(), colors_[0], smoothing);
        return;
    }
    const auto& src = *texture_->source();
    const Rect r = texture_->region();
    // Coordinates are fractions of the whole source, not of the region: x = 64 in a source 256
    // wide gives 0.25.
    const Rect uv{r.x / float(src.width()), r.y / float(src.height()), r.width / float(src.width()),
                  r.height / float(src.height())};
    painter.quad(&src, localBounds(), uv, colors_.data(), smoothing);
}

}  // namespace platform::display
