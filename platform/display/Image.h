#pragma once
// Shows a texture (or an atlas region) at its size in stage units, tinted by the quad colour.
#include "platform/display/Quad.h"
#include "platform/display/Texture.h"

namespace platform::display {

class Image : public Quad {
public:
    explicit Image(TexturePtr texture);

    const TexturePtr& texture() const { return texture_; }
    // Keeps the current size; call readjustSize() to take the new texture's size.
    void setTexture(TexturePtr texture);
    void readjustSize();

    bool smoothing = true;

    void draw(Painter& painter) const override;
    std::string_view kind() const override { return "Image"; }

protected:
    TexturePtr texture_;
};

}  // namespace platform::display
