#pragma once
// Stands between the painter and the renderer for one frame: it keeps the frame's calls, and
// hands them on only when they differ from the last frame it handed on. A screen at rest is then
// drawn once; a tween, a movie clip, a text edit, a caret blink, a new texture picture or a
// resized stage changes the calls and so is drawn.
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/display/Renderer.h"

namespace platform::display {

class FrameRecorder final : public Renderer {
public:
    // Starts a frame meant for `target`.
    void begin(Renderer* target);
    // Ends the frame: replays it into the target unless it is the frame drawn last (and no redraw
    // was asked for since). Returns whether it drew.
    bool finish();
    // The next frame is drawn whatever it holds (the screen's picture was lost, a new renderer).
    void invalidate() { valid_ = false; }

    int targetWidth() const override { return target_ ? target_->targetWidth() : 0; }
    int targetHeight() const override { return target_ ? target_->targetHeight() : 0; }
    void beginTarget(TextureSource* target, std::optional<Color> clear) override;
    void endTarget() override;
    void setClip(std::optional<Rect> pixels) override;
    void drawTriangles(const TextureSource* texture, std::span<const Vertex> vertices, std::span<const int> indices,
                       BlendMode mode, bool smoothing) override;
    Bitmap readPixels() override { return target_ ? target_->readPixels() : Bitmap{}; }

private:
    enum class Kind : std::uint8_t { Begin, End, Clip, Draw };
    struct Op {
        Kind kind = Kind::Draw;
        // Begin: the target and its clear colour. Draw: the texture, identified by its serial and
        // picture version as well, so a picture drawn anew (or a new one at the same address) counts.
        const TextureSource* source = nullptr;
        std::uint64_t serial = 0, version = 0;
        std::optional<Color> clear;
        std::optional<Rect> clip;
        BlendMode mode = BlendMode::Normal;
        bool smoothing = false;
        std::uint32_t firstVertex = 0, vertexCount = 0, firstIndex = 0, indexCount = 0;
        friend bool operator==(const Op&, const Op&) = default;
    };
    struct Frame {
        std::vector<Op> ops;
        std::vector<Vertex> vertices;
        std::vector<int> indices;
        int width = 0, height = 0;
        void clear() {
            ops.clear();
            vertices.clear();
            indices.clear();
        }
        bool operator==(const Frame& o) const;
    };
    static Op make(Kind kind) {
        Op op;
        op.kind = kind;
        return op;
    }
    void replay(const Frame& f);

    Renderer* target_ = nullptr;
    Renderer* lastTarget_ = nullptr;
    Frame current_, last_;
    bool valid_ = false;
};

}  // namespace platform::display
