/*
 * Takes the place of a drawing back end and keeps draw calls as plain data. beginTarget and
 * endTarget maintain a stack of targets, setClip keeps the latest clip, and drawTriangles copies
 * both with the geometry into a Draw. A test can read draws() or quadCount() until the next
 * outermost screen pass clears them.
 */
#pragma once
// A Renderer for tests without SDL: it records every draw and keeps no pixels.
#include <optional>
#include <vector>

#include "platform/display/Renderer.h"

namespace platform::testing {

class RecordingRenderer : public display::Renderer {
public:
    struct Draw {
        // Plain pointers that keep nothing alive: compare them, but follow them only while the
        // source still exists.
        const display::TextureSource* texture;
        const display::TextureSource* target;  // nullptr: the screen
        display::BlendMode mode;
        bool smoothing;
        std::optional<display::Rect> clip;
        std::vector<display::Vertex> vertices;
        std::vector<int> indices;
    };

    RecordingRenderer(int width = 960, int height = 640) : width_(width), height_(height) {}
    void setTargetSize(int w, int h) {
        width_ = w;
        height_ = h;
    }

    int targetWidth() const override { return width_; }
    int targetHeight() const override { return height_; }
    void beginTarget(display::TextureSource* target, std::optional<display::Color> clear) override;
    void endTarget() override;
    // The clip stays in force across targets until the next call replaces it.
    void setClip(std::optional<display::Rect> pixels) override { clip_ = pixels; }
    void drawTriangles(const display::TextureSource* texture, std::span<const display::Vertex> vertices,
                       std::span<const int> indices, display::BlendMode mode, bool smoothing) override;
    display::Bitmap readPixels() override { return {}; }

    // Draws since the last screen beginTarget.
    const std::vector<Draw>& draws() const { return draws_; }
    int frames() const { return frames_; }
    int quadCount() const;
    // Set false to keep nothing (timing runs).
    bool keep = true;

private:
    int width_, height_;
    // Open targets, innermost last; a null entry is the screen.
    std::vector<display::TextureSource*> targets_;
    std::optional<display::Rect> clip_;
    std::vector<Draw> draws_;
    int frames_ = 0;
};

}  // namespace platform::testing
