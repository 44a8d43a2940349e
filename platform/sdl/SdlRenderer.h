#pragma once
// The display tree's back end over SDL_Renderer: triangles through SDL_RenderGeometryRaw, pictures
// uploaded into their source's back-end slot on first use or when their version changed.
#include <memory>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/display/Renderer.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace platform::sdl {

class SdlRenderer final : public display::Renderer {
public:
    // Makes a renderer for the window: accelerated when asked and available, else software.
    static std::unique_ptr<SdlRenderer> create(SDL_Window* window, bool preferAccelerated);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    int targetWidth() const override;
    int targetHeight() const override;
    void beginTarget(display::TextureSource* target, std::optional<display::Color> clear) override;
    void endTarget() override;
    void setClip(std::optional<display::Rect> pixels) override;
    void drawTriangles(const display::TextureSource* texture, std::span<const display::Vertex> vertices,
                       std::span<const int> indices, display::BlendMode mode, bool smoothing) override;
    display::Bitmap readPixels() override;

    // Writes the screen as drawn so far as a PNG; false (logged) when it cannot.
    bool savePng(const std::string& path);
    void present();
    bool isSoftware() const { return software_; }
    // Whether the renderer's own blending draws the mode; the mask modes are exact either way
    // (without custom factors they are worked out on the CPU over the affected region).
    bool supportsExactly(display::BlendMode mode) const;
    SDL_Renderer* native() const { return renderer_; }

private:
    struct Shared;  // outlives the renderer in the back-end copies, so they know it is gone
    struct Copy;
    SdlRenderer(SDL_Renderer* renderer, bool software);
    SDL_Texture* textureFor(const display::TextureSource& source);
    int blendFor(display::BlendMode mode) const;
    void applyClip();
    void submit(SDL_Texture* tex, std::span<const display::Vertex> vertices, std::span<const int> indices,
                display::BlendMode mode);
    void maskOnCpu(SDL_Texture* tex, std::span<const display::Vertex> vertices, std::span<const int> indices,
                   display::BlendMode mode);

    SDL_Renderer* renderer_ = nullptr;
    bool software_ = false;
    std::shared_ptr<Shared> shared_;
    struct Level {
        display::TextureSource* target;
        std::optional<display::Rect> clip;
    };
    std::vector<Level> targets_;
    std::optional<display::Rect> clip_;
    std::vector<int> quadIndices_;
    // Scratch for the CPU mask: the source's alpha drawn by SDL itself, and the result going back.
    SDL_Texture* coverage_ = nullptr;
    SDL_Texture* patch_ = nullptr;
    int coverageW_ = 0, coverageH_ = 0, patchW_ = 0, patchH_ = 0;
    std::vector<std::uint8_t> alpha_, pixels_;
    int modes_[6] = {};
    bool exact_[6] = {};
};

}  // namespace platform::sdl
