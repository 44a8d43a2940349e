/*
 * Records a frame's renderer calls as a list of operations, with the vertices and indices of all
 * draws copied into two shared arrays. The calls must come between begin() and finish(), which
 * compares the recording with the last replayed frame and replays it if needed. Operations keep
 * plain pointers to textures and targets, so these must stay alive until finish() returns.
 */
#include "platform/display/FrameRecorder.h"

#include <algorithm>
#include <utility>

#include "platform/display/Texture.h"

namespace platform::display {

namespace {
bool sameVertex(const Vertex& a, const Vertex& b) {
    return a.position == b.position && a.uv == b.uv && a.color == b.color;
}
}  // namespace

bool FrameRecorder::Frame::operator==(const Frame& o) const {
    return width == o.width && height == o.height && ops == o.ops && indices == o.indices &&
           std::equal(vertices.begin(), vertices.end(), o.vertices.begin(), o.vertices.end(), sameVertex);
}

void FrameRecorder::begin(Renderer* target) {
    target_ = target;
    current_.clear();
    if (target_) {
        // The size is part of the comparison, so a resized target is redrawn even when the calls
        // are the same.
        current_.width = target_->targetWidth();
        current_.height = target_->targetHeight();
    }
}

void FrameRecorder::beginTarget(TextureSource* target, std::optional<Color> clear) {
    Op op = make(Kind::Begin);
    op.source = target;
    if (target) {
        op.serial = target->serial();
        op.version = target->version();
    }
    op.clear = clear;
    current_.ops.push_back(op);
}

void FrameRecorder::endTarget() { current_.ops.push_back(make(Kind::End)); }

void FrameRecorder::setClip(std::optional<Rect> pixels) {
    Op op = make(Kind::Clip);
    op.clip = pixels;
    current_.ops.push_back(op);
}

void FrameRecorder::drawTriangles(const TextureSource* texture, std::span<const Vertex> vertices,
                                  std::span<const int> indices, BlendMode mode, bool smoothing) {
    Op op = make(Kind::Draw);
    op.source = texture;
    if (texture) {
        op.serial = texture->serial();
        op.version = texture->version();
    }
    op.mode = mode;
    op.smoothing = smoothing;
    // Offsets are stored, not pointers, because the arrays may reallocate as they grow. Indices
    // stay relative to their own draw: a second quad after a first one has firstVertex 4 and still
    // uses indices 0 to 3.
    op.firstVertex = static_cast<std::uint32_t>(current_.vertices.size());
    op.vertexCount = static_cast<std::uint32_t>(vertices.size());
    op.firstIndex = static_cast<std::uint32_t>(current_.indices.size());
    op.indexCount = static_cast<std::uint32_t>(indices.size());
    current_.vertices.insert(current_.vertices.end(), vertices.begin(), vertices.end());
    current_.indices.insert(current_.indices.end(), indices.begin(), indices.end());
    current_.ops.push_back(op);
}

bool FrameRecorder::finish() {
    if (!target_) return false;
    // A skipped frame leaves last_ alone, so it goes on describing what the target was last given.
    if (valid_ && target_ == lastTarget_ && current_ == last_) return false;
    replay(current_);
    // The old frame's buffers go to the next recording, and begin() clears them before use.
    std::swap(current_, last_);
    lastTarget_ = target_;
    valid_ = true;
    return true;
}

void FrameRecorder::replay(const Frame& f) {
    for (const Op& op : f.ops) {
        switch (op.kind) {
            // The cast only restores what beginTarget() received, since the pointer of a Begin
            // operation came in non-const.
            case Kind::Begin: target_->beginTarget(const_cast<TextureSource*>(op.source), op.clear); break;
            case Kind::End: target_->endTarget(); break;
            case Kind::Clip: target_->setClip(op.clip); break;
            case Kind::Draw:
                target_->drawTriangles(op.source, std::span(f.vertices).subspan(op.firstVertex, op.vertexCount),
                                       std::span(f.indices).subspan(op.firstIndex, op.indexCount), op.mode,
                                       op.smoothing);
                break;
        }
    }
}

}  // namespace platform::display
