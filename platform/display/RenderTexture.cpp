/*
 * Draws nodes into an offscreen texture through one shared renderer. A single draw opens and
 * closes its own target pass, while a bundle opens one pass that the draws inside its callback
 * join. The first pass clears the texture to transparent and later ones add to what is there. With
 * no renderer set, drawing does nothing.
 */
#include "platform/display/RenderTexture.h"

#include <cmath>

#include "platform/core/Runtime.h"
#include "platform/display/Painter.h"
#include "platform/display/Stage.h"

namespace platform::display {
namespace {
Renderer*& rendererSlot() {
    static Renderer* r = nullptr;
    return r;
}
}  // namespace

void RenderTexture::setRenderer(Renderer* r) { rendererSlot() = r; }
Renderer* RenderTexture::renderer() { return rendererSlot(); }

RenderTexture::RenderTexture(float width, float height, float scale, std::string name) {
    if (scale <= 0) {
        auto* rt = core::Runtime::current();
        scale = rt ? rt->stage().pixelsPerUnit() : 1.f;
    }
    // Rounded up so that no part of the requested size is cut off, and at least one pixel: 10.2
    // units at scale 1.5 is 15.3, so 16 pixels.
    const int pw = std::max(1, static_cast<int>(std::ceil(width * scale)));
    const int ph = std::max(1, static_cast<int>(std::ceil(height * scale)));
    auto src = TextureSource::renderTarget(pw, ph);
    texture_ = std::make_shared<Texture>(std::move(src), Rect{0, 0, float(pw), float(ph)}, scale, std::move(name));
}

void RenderTexture::drawNode(Renderer& r, const Node& node, const std::optional<Matrix>& matrix, float alpha) {
    const float s = texture_->scale();
    const Matrix toPixels{s, 0, 0, s, 0, 0};
    const Matrix local = matrix ? *matrix : node.transform();
    Painter p;  // a draw may happen inside the screen pass
    p.begin(&r, Matrix{});
    // The pixel scale is applied last, so a caller's matrix stays in stage units. The node's own
    // alpha is multiplied in here because drawNodeWith takes the final value.
    p.drawNodeWith(node, local.then(toPixels), alpha * node.alpha);
    p.end();
}

void RenderTexture::draw(const Node& node, const std::optional<Matrix>& matrix, float alpha) {
    Renderer* r = renderer();
    if (!r || !node.visible) return;
    if (!bundling_)
        r->beginTarget(texture_->source().get(), drawnOnce_ ? std::nullopt : std::optional<Color>(Color{0, 0, 0, 0}));
    drawnOnce_ = true;
    drawNode(*r, node, matrix, alpha);
    if (!bundling_) r->endTarget();
    texture_->source()->touch();
}

void RenderTexture::drawBundled(const std::function<void(RenderTexture&)>& draws) {
    Renderer* r = renderer();
    if (!r || bundling_) {
        // The callback runs even without a renderer, and a nested bundle simply joins the pass
        // already open.
        if (draws) draws(*this);
        return;
    }
    r->beginTarget(texture_->source().get(), drawnOnce_ ? std::nullopt : std::optional<Color>(Color{0, 0, 0, 0}));
    drawnOnce_ = true;
    // Set before the callback so that its draws leave the target open for one another.
    bundling_ = true;
    if (draws) draws(*this);
    bundling_ = false;
    r->endTarget();
    texture_->source()->touch();
}

void RenderTexture::clear(Color color) {
    Renderer* r = renderer();
    if (!r) return;
    // Inside a bundle the target is already open, so the call is ignored.
    if (bundling_) return;
    r->beginTarget(texture_->source().get(), color);
    r->endTarget();
    drawnOnce_ = true;
    texture_->source()->touch();
}

}  // namespace platform::display
