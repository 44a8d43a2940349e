#pragma once
// A texture drawn into at run time. Draws go through the live runtime's renderer; without one
// (plain headless tests) they are skipped and the texture stays clear.
#include <functional>
#include <optional>

#include "platform/display/Node.h"
#include "platform/display/Texture.h"

namespace platform::display {

class RenderTexture {
public:
    // Size in stage units; scale is pixels per unit (<= 0: the live stage's).
    RenderTexture(float width, float height, float scale = -1, std::string name = {});

    // Draws a node with its own transform (or `matrix`, in this texture's stage units) and alpha.
    void draw(const Node& node, const std::optional<Matrix>& matrix = std::nullopt, float alpha = 1);
    // Several draws in one pass.
    void drawBundled(const std::function<void(RenderTexture&)>& draws);
    void clear(Color color = {0, 0, 0, 0});

    // The texture to show with an Image.
    const TexturePtr& texture() const { return texture_; }
    float width() const { return texture_->width(); }
    float height() const { return texture_->height(); }

    // The renderer used for all render textures; the runtime sets it.
    static void setRenderer(Renderer* renderer);
    static Renderer* renderer();

private:
    void drawNode(Renderer& r, const Node& node, const std::optional<Matrix>& matrix, float alpha);
    TexturePtr texture_;
    bool bundling_ = false;
    bool drawnOnce_ = false;
};

}  // namespace platform::display
