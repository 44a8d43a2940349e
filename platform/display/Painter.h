#pragma once
// Walks the display tree and hands the renderer batched textured triangles in target pixels.
// Buffers are kept between frames so a steady scene allocates nothing.
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/display/Node.h"
#include "platform/display/Renderer.h"
#include "platform/display/Texture.h"

namespace platform::display {

class Painter {
public:
    Painter() = default;

    // Starts a pass into `renderer` with `base` mapping root units to target pixels.
    void begin(Renderer* renderer, const Matrix& base, float alpha = 1, BlendMode mode = BlendMode::Normal);
    void end();

    // Draws a node (and its subtree) with its own transform.
    void drawNode(const Node& node);
    // Draws a node with the given local-to-root transform instead of its own.
    void drawNodeWith(const Node& node, const Matrix& toRoot, float alpha);

    // A rectangle in the current node's local space. uv over the source; texture may be null.
    void quad(const TextureSource* texture, const Rect& local, const Rect& uv, const Color colors[4], bool smoothing);
    // A texture at `local` (its trim frame honoured), tinted.
    void image(const Texture& texture, const Rect& local, Color tint, bool smoothing);
    // A region of a texture in its pixels, stretched over `local`.
    void imageRegion(const Texture& texture, const Rect& pixelRegion, const Rect& local, Color tint, bool smoothing);

    void pushClip(const Rect& local);
    void popClip();
    void flush();

    const Matrix& matrix() const { return matrix_; }
    float alpha() const { return alpha_; }
    // Target pixels per local unit (for rasterised text).
    float pixelScale() const;

    // Draw-list statistics of the last pass.
    int drawCalls() const { return drawCalls_; }
    int quads() const { return quads_; }

    // Builds the draw list without a renderer (for timing the tree walk).
    bool dryRun = false;

private:
    Renderer* renderer_ = nullptr;
    Matrix matrix_;
    float alpha_ = 1;
    BlendMode mode_ = BlendMode::Normal;
    std::vector<std::optional<Rect>> clips_;
    // The pending batch.
    const TextureSource* batchTexture_ = nullptr;
    BlendMode batchMode_ = BlendMode::Normal;
    bool batchSmoothing_ = true;
    std::vector<Vertex> vertices_;
    std::vector<int> indices_;
    int drawCalls_ = 0, quads_ = 0;
};

}  // namespace platform::display
