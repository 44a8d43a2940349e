#pragma once
// A texture cut in nine: corners keep their size, edges and centre stretch.
#include "platform/display/Node.h"
#include "platform/display/Texture.h"

namespace platform::display {

class Scale9Image : public Node {
public:
    // grid: the stretchable centre, in the texture's stage units. textureScale enlarges the
    // fixed parts.
    Scale9Image(TexturePtr texture, Rect grid, float textureScale = 1);

    void setSize(float w, float h) {
        w_ = w;
        h_ = h;
    }
    void setWidth(float w) override { w_ = w; }
    void setHeight(float h) override { h_ = h; }
    const TexturePtr& texture() const { return texture_; }
    bool smoothing = true;
    Color color = Color::rgb(0xFFFFFF);

    Rect localBounds() const override { return {0, 0, w_, h_}; }
    void draw(Painter& painter) const override;
    std::string_view kind() const override { return "Scale9Image"; }

private:
    TexturePtr texture_;
    Rect grid_;
    float scale_;
    float w_, h_;
};

}  // namespace platform::display
