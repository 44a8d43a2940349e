#pragma once
// A texture cut in three along one side: both ends keep their size, the middle stretches.
#include "platform/display/Node.h"
#include "platform/display/Texture.h"

namespace platform::display {

enum class Direction { Horizontal, Vertical };

class Scale3Image : public Node {
public:
    // first: the size of the first fixed part; region: the stretchable part's size; both in the
    // texture's stage units along `direction`.
    Scale3Image(TexturePtr texture, float first, float region, Direction direction = Direction::Horizontal,
                float textureScale = 1);

    void setSize(float w, float h) {
        w_ = w;
        h_ = h;
    }
    void setWidth(float w) override { w_ = w; }
    void setHeight(float h) override { h_ = h; }
    const TexturePtr& texture() const { return texture_; }
    Direction direction() const { return dir_; }
    bool smoothing = true;
    Color color = Color::rgb(0xFFFFFF);

    Rect localBounds() const override { return {0, 0, w_, h_}; }
    void draw(Painter& painter) const override;
    std::string_view kind() const override { return "Scale3Image"; }

private:
    TexturePtr texture_;
    float first_, region_, scale_;
    Direction dir_;
    float w_, h_;
};

}  // namespace platform::display
