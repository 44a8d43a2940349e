/*
 * Keeps draw calls as data, filed under the target and clip in force when each was made.
 */
#include "platform/testing/RecordingRenderer.h"

namespace platform::testing {

void RecordingRenderer::beginTarget(display::TextureSource* target, std::optional<display::Color>) {
    // Only a screen pass opened outside any other target starts a new record. Draws into a texture
    // made before it are dropped with the old frame; those nested inside it stay.
    if (!target && targets_.empty()) {
        draws_.clear();
        ++frames_;
    }
    targets_.push_back(target);
}

void RecordingRenderer::endTarget() {
    if (!targets_.empty()) targets_.pop_back();
}

void RecordingRenderer::drawTriangles(const display::TextureSource* texture, std::span<const display::Vertex> vertices,
                                      std::span<const int> indices, display::BlendMode mode, bool smoothing) {
    if (!keep) return;
    draws_.push_back({texture,
                      targets_.empty() ? nullptr : targets_.back(),
                      mode,
                      smoothing,
                      clip_,
                      {vertices.begin(), vertices.end()},
                      {indices.begin(), indices.end()}});
}

int RecordingRenderer::quadCount() const {
    int n = 0;
    // Six indices make a quad; a draw with 9 counts as 1.
    for (const auto& d : draws_) n += static_cast<int>(d.indices.size() / 6);
    return n;
}

}  // namespace platform::testing
