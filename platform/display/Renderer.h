#pragma once
// What the display tree needs of a drawing back end. The tree walks itself and hands the back end
// textured triangles in target pixels; the SDL back end implements it, tests use a recording one.
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "platform/display/Geometry.h"
#include "platform/display/Texture.h"

namespace platform::display {

enum class BlendMode {
    Normal,  // source over, straight alpha
    None,    // opaque copy
    Add,
    Multiply,
    Mask,          // keeps the destination where the source is opaque (dstAlpha *= srcAlpha)
    MaskInverted,  // keeps the destination where the source is clear (dstAlpha *= 1 - srcAlpha)
};

struct Vertex {
    Point position;  // target pixels
    Point uv;        // normalised over the whole source, 0..1
    Color color;     // tint and alpha, multiplied with the texture
};

class Renderer {
public:
    virtual ~Renderer() = default;

    // Target size in pixels (the window or the virtual screen).
    virtual int targetWidth() const = 0;
    virtual int targetHeight() const = 0;

    // Draws into `target` (a render-target source) until the matching endTarget; nullptr is the screen.
    virtual void beginTarget(TextureSource* target, std::optional<Color> clear) = 0;
    virtual void endTarget() = 0;

    // Scissor in target pixels; nullopt lifts it.
    virtual void setClip(std::optional<Rect> pixels) = 0;

    // texture == nullptr draws the vertex colours alone.
    virtual void drawTriangles(const TextureSource* texture, std::span<const Vertex> vertices,
                               std::span<const int> indices, BlendMode mode, bool smoothing) = 0;

    // The pixels of the screen target as drawn so far.
    virtual Bitmap readPixels() = 0;
};

}  // namespace platform::display
