/*
 * Turns nodes into quads and gathers them in one pending batch, which goes to the renderer when
 * the texture, blend mode, smoothing or clip changes. Drawing belongs between begin, which resets
 * state and counters, and end, which sends the last batch. The matrix, alpha and blend mode in
 * force are those of the node being drawn; a node's draw reads them through the quad calls.
 */
#include "platform/display/Painter.h"

#include <algorithm>
#include <cmath>

#include "platform/display/Sprite.h"

namespace platform::display {

void Painter::begin(Renderer* renderer, const Matrix& base, float alpha, BlendMode mode) {
    renderer_ = renderer;
    matrix_ = base;
    alpha_ = alpha;
    mode_ = mode;
    clips_.clear();
    vertices_.clear();
    indices_.clear();
    batchTexture_ = nullptr;
    drawCalls_ = quads_ = 0;
}

void Painter::end() {
    // Must come before the renderer is dropped, or the last batch would be lost.
    flush();
    if (renderer_ && !dryRun) renderer_->setClip(std::nullopt);
    renderer_ = nullptr;
}

void Painter::drawNode(const Node& node) {
    if (!node.visible || node.alpha <= 0 || node.scaleX == 0 || node.scaleY == 0) return;
    drawNodeWith(node, node.transform().then(matrix_), alpha_ * node.alpha);
}

void Painter::drawNodeWith(const Node& node, const Matrix& toTarget, float alpha) {
    // Restored after the draw, so a node's transform, alpha and blend mode reach its subtree but
    // not its siblings.
    const Matrix savedM = matrix_;
    const float savedA = alpha_;
    const BlendMode savedB = mode_;
    matrix_ = toTarget;
    alpha_ = alpha;
    if (node.blendMode) mode_ = *node.blendMode;
    node.draw(*this);
    matrix_ = savedM;
    alpha_ = savedA;
    mode_ = savedB;
}

// The square root of the area scale: scales of 2 and 8 give 4, and rotation changes nothing.
float Painter::pixelScale() const { return std::sqrt(std::abs(matrix_.a * matrix_.d - matrix_.b * matrix_.c)); }

void Painter::quad(const TextureSource* texture, const Rect& r, const Rect& uv, const Color colors[4], bool smoothing) {
    // Only Normal can skip clear quads; None and Mask, for example, still change the target at
    // zero alpha.
    if (alpha_ <= 0 && mode_ == BlendMode::Normal) return;
    if (texture != batchTexture_ || mode_ != batchMode_ || smoothing != batchSmoothing_) {
        // The pending quads must go out under the old settings before these are replaced.
        flush();
        batchTexture_ = texture;
        batchMode_ = mode_;
        batchSmoothing_ = smoothing;
    }
    const int base = static_cast<int>(vertices_.size());
    const Point corners[4] = {{r.x, r.y}, {r.right(), r.y}, {r.x, r.bottom()}, {r.right(), r.bottom()}};
    const Point uvs[4] = {{uv.x, uv.y}, {uv.right(), uv.y}, {uv.x, uv.bottom()}, {uv.right(), uv.bottom()}};
    const float a = std::clamp(alpha_, 0.f, 1.f);
    for (int i = 0; i < 4; ++i) {
        Color c = colors[i];
        // Adding a half rounds to nearest: 255 at alpha 0.5 becomes 128.
        c.a = static_cast<std::uint8_t>(c.a * a + 0.5f);
        vertices_.push_back({matrix_.apply(corners[i]), uvs[i], c});
    }
    // Two triangles sharing the diagonal from top right to bottom left.
    for (int i : {0, 1, 2, 1, 3, 2}) indices_.push_back(base + i);
    ++quads_;
}

void Painter::image(const Texture& t, const Rect& local, Color tint, bool smoothing) {
    if (!t.source() || t.width() <= 0 || t.height() <= 0) return;
    // Place the region inside the untrimmed frame, then fit the frame to `local`.
    const float s = t.scale();
    const float sx = local.width / t.width(), sy = local.height / t.height();
    Rect placed = local;
    if (const auto& f = t.frame()) {
        // Frame offsets are in pixels, hence the division by s: a frame x of -4 with s 2 and sx
        // 1.5 moves the region 3 units right.
        placed = {local.x - f->x / s * sx, local.y - f->y / s * sy, t.region().width / s * sx,
                  t.region().height / s * sy};
    }
    imageRegion(t, t.region(), placed, tint, smoothing);
}

void Painter::imageRegion(const Texture& t, const Rect& px, const Rect& local, Color tint, bool smoothing) {
    const auto& src = *t.source();
    if (src.width() <= 0 || src.height() <= 0) return;
    const float w = float(src.width()), h = float(src.height());
    const Rect uv{px.x / w, px.y / h, px.width / w, px.height / h};
    const Color colors[4] = {tint, tint, tint, tint};
    quad(&src, local, uv, colors, smoothing);
}

void Painter::pushClip(const Rect& local) {
    // Quads already batched belong to the previous clip, so they are sent before it changes.
    flush();
    Rect px = matrix_.mapRect(local);
    // Intersecting with the enclosing clip means a nested one can only narrow the area.
    if (!clips_.empty() && clips_.back()) px = px.intersected(*clips_.back());
    clips_.push_back(px);
    if (renderer_ && !dryRun) renderer_->setClip(px);
}

void Painter::popClip() {
    flush();
    if (!clips_.empty()) clips_.pop_back();
    if (renderer_ && !dryRun) renderer_->setClip(clips_.empty() ? std::nullopt : clips_.back());
}

void Painter::flush() {
    if (vertices_.empty()) return;
    if (renderer_ && !dryRun) renderer_->drawTriangles(batchTexture_, vertices_, indices_, batchMode_, batchSmoothing_);
    // Counted in a dry run as well, so the statistics do not depend on a renderer.
    ++drawCalls_;
    vertices_.clear();
    indices_.clear();
}

}  // namespace platform::display
