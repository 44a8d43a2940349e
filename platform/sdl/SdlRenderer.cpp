#include "platform/sdl/SdlRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>

#include "platform/assets/ImageCodec.h"
#include "platform/core/Log.h"

namespace platform::sdl {

using display::BlendMode;

static_assert(sizeof(display::Color) == sizeof(SDL_Color), "vertex colours are handed to SDL as they are");
static_assert(offsetof(display::Point, y) == sizeof(float));

struct SdlRenderer::Shared {
    SDL_Renderer* renderer = nullptr;  // cleared when the renderer goes; SDL frees its textures then
};

struct SdlRenderer::Copy final : display::TextureSource::BackendCopy {
    std::weak_ptr<Shared> owner;
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
    ~Copy() override {
        if (auto o = owner.lock(); o && o->renderer && texture) SDL_DestroyTexture(texture);
    }
};

namespace {

constexpr int index(BlendMode m) { return static_cast<int>(m); }

// Masks scale only the destination's alpha: pictures hold straight (not premultiplied) colour,
// so scaling the colour too would darken every soft edge a second time when drawn.
SDL_BlendMode alphaOnly(SDL_BlendFactor dstAlpha) {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ZERO, dstAlpha, SDL_BLENDOPERATION_ADD);
}

}  // namespace

std::unique_ptr<SdlRenderer> SdlRenderer::create(SDL_Window* window, bool preferAccelerated) {
    SDL_Renderer* r = nullptr;
    if (preferAccelerated) r = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    bool software = false;
    if (!r) {
        r = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
        software = true;
    }
    if (!r) {
        core::logError(std::string("renderer: cannot make an SDL renderer: ") + SDL_GetError());
        return nullptr;
    }
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(r, &info) == 0) software = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    return std::unique_ptr<SdlRenderer>(new SdlRenderer(r, software));
}

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, bool software)
    : renderer_(renderer), software_(software), shared_(std::make_shared<Shared>()) {
    shared_->renderer = renderer;
    // The wanted factors first; where the renderer refuses them, the nearest built-in mode. SDL's
    // software renderer has no custom factors: the mask modes are then worked out on the CPU.
    const SDL_BlendMode wanted[6] = {
        SDL_BLENDMODE_BLEND,
        SDL_BLENDMODE_NONE,
        SDL_BLENDMODE_ADD,
        SDL_BLENDMODE_MUL,
        alphaOnly(SDL_BLENDFACTOR_SRC_ALPHA),
        alphaOnly(SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA),
    };
    const SDL_BlendMode fallback[6] = {SDL_BLENDMODE_BLEND, SDL_BLENDMODE_NONE, SDL_BLENDMODE_ADD,
                                       SDL_BLENDMODE_MOD,   SDL_BLENDMODE_MOD,  SDL_BLENDMODE_MOD};
    for (int i = 0; i < 6; ++i) {
        exact_[i] = SDL_SetRenderDrawBlendMode(renderer_, wanted[i]) == 0;
        modes_[i] = exact_[i] ? wanted[i] : fallback[i];
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

SdlRenderer::~SdlRenderer() {
    shared_->renderer = nullptr;
    if (coverage_) SDL_DestroyTexture(coverage_);
    if (patch_) SDL_DestroyTexture(patch_);
    SDL_DestroyRenderer(renderer_);
}

bool SdlRenderer::supportsExactly(BlendMode mode) const { return exact_[index(mode)]; }
int SdlRenderer::blendFor(BlendMode mode) const { return modes_[index(mode)]; }

int SdlRenderer::targetWidth() const {
    if (!targets_.empty() && targets_.back().target) return targets_.back().target->width();
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return w;
}

int SdlRenderer::targetHeight() const {
    if (!targets_.empty() && targets_.back().target) return targets_.back().target->height();
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return h;
}

SDL_Texture* SdlRenderer::textureFor(const display::TextureSource& source) {
    auto* copy = dynamic_cast<Copy*>(source.backend.get());
    const bool ours = copy && copy->owner.lock() == shared_;
    const bool sized = ours && copy->width == source.width() && copy->height == source.height();
    if (source.isRenderTarget()) {
        // Its pixels live only here: keep them unless the size changed.
        if (sized) return copy->texture;
    } else if (sized && source.backendVersion == source.version()) {
        return copy->texture;
    }
    if (source.width() <= 0 || source.height() <= 0) return nullptr;

    if (!sized) {
        auto fresh = std::make_shared<Copy>();
        fresh->owner = shared_;
        fresh->width = source.width();
        fresh->height = source.height();
        fresh->texture =
            SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32,
                              source.isRenderTarget() ? SDL_TEXTUREACCESS_TARGET : SDL_TEXTUREACCESS_STATIC,
                              source.width(), source.height());
        if (!fresh->texture) {
            core::logError(std::string("renderer: cannot make a texture: ") + SDL_GetError());
            return nullptr;
        }
        copy = fresh.get();
        source.backend = std::move(fresh);
    }
    if (const display::Bitmap* bitmap = source.bitmap()) {
        SDL_UpdateTexture(copy->texture, nullptr, bitmap->rgba.data(), bitmap->width * 4);
    }
    source.backendVersion = source.version();
    return copy->texture;
}

void SdlRenderer::beginTarget(display::TextureSource* target, std::optional<display::Color> clear) {
    SDL_Texture* texture = target ? textureFor(*target) : nullptr;
    if (target && !texture) target = nullptr;  // already logged; draw on the screen rather than nowhere
    targets_.push_back({target, clip_});
    SDL_SetRenderTarget(renderer_, texture);
    clip_.reset();
    applyClip();
    if (clear) {
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, clear->r, clear->g, clear->b, clear->a);
        SDL_RenderClear(renderer_);
    }
}

void SdlRenderer::endTarget() {
    if (targets_.empty()) return;
    clip_ = targets_.back().clip;
    targets_.pop_back();
    display::TextureSource* outer = targets_.empty() ? nullptr : targets_.back().target;
    SDL_SetRenderTarget(renderer_, outer ? textureFor(*outer) : nullptr);
    applyClip();
}

void SdlRenderer::setClip(std::optional<display::Rect> pixels) {
    clip_ = pixels;
    applyClip();
}

void SdlRenderer::applyClip() {
    if (!clip_) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    // Whole pixels covering the rectangle; an empty clip still clips everything.
    const int x0 = static_cast<int>(std::floor(clip_->x)), y0 = static_cast<int>(std::floor(clip_->y));
    const int x1 = static_cast<int>(std::ceil(clip_->right())), y1 = static_cast<int>(std::ceil(clip_->bottom()));
    SDL_Rect r{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    if (r.w == 0 || r.h == 0) r = {-1, -1, 1, 1};
    SDL_RenderSetClipRect(renderer_, &r);
}

void SdlRenderer::drawTriangles(const display::TextureSource* texture, std::span<const display::Vertex> vertices,
                                std::span<const int> indices, BlendMode mode, bool smoothing) {
    if (vertices.empty()) return;
    SDL_Texture* tex = texture ? textureFor(*texture) : nullptr;
    if (texture && !tex) return;
    if (tex) SDL_SetTextureScaleMode(tex, smoothing ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    if ((mode == BlendMode::Mask || mode == BlendMode::MaskInverted) && !exact_[index(mode)]) {
        maskOnCpu(tex, vertices, indices, mode);
        return;
    }
    submit(tex, vertices, indices, mode);
}

void SdlRenderer::submit(SDL_Texture* tex, std::span<const display::Vertex> vertices, std::span<const int> indices,
                         BlendMode mode) {
    const auto blend = static_cast<SDL_BlendMode>(blendFor(mode));
    if (tex) SDL_SetTextureBlendMode(tex, blend);
    else SDL_SetRenderDrawBlendMode(renderer_, blend);
    constexpr int stride = sizeof(display::Vertex);
    auto draw = [&](std::span<const display::Vertex> v, std::span<const int> idx) {
        const display::Vertex& first = v.front();
        SDL_RenderGeometryRaw(renderer_, tex, &first.position.x, stride,
                              reinterpret_cast<const SDL_Color*>(&first.color), stride, tex ? &first.uv.x : nullptr,
                              tex ? stride : 0, static_cast<int>(v.size()), idx.empty() ? nullptr : idx.data(),
                              static_cast<int>(idx.size()), idx.empty() ? 0 : 4);
    };
    if (!software_) {
        draw(vertices, indices);
        return;
    }
    // The software renderer copies a quad as a rectangle (fast, and honouring the texture's mode)
    // only when its triangles come as (tl, tr, br) (tl, br, bl); any other split goes through its
    // triangle filler, ten times slower. Quads of (a, b, c) (b, d, c) are re-split that way.
    quadIndices_.clear();
    if (!indices.empty()) {
        quadIndices_.reserve(indices.size());
        std::size_t i = 0;
        for (; i + 6 <= indices.size(); i += 6) {
            const int* q = indices.data() + i;
            if (q[3] == q[1] && q[5] == q[2])
                quadIndices_.insert(quadIndices_.end(), {q[0], q[1], q[4], q[0], q[4], q[2]});
            else quadIndices_.insert(quadIndices_.end(), q, q + 6);
        }
        quadIndices_.insert(quadIndices_.end(), indices.begin() + static_cast<std::ptrdiff_t>(i), indices.end());
    }
    const std::span<const int> idx = indices.empty() ? indices : std::span<const int>(quadIndices_);
    // That rectangle path blends colour-only quads whatever the mode, and blends an opaque copy
    // whose tint is see-through; for those the triangle filler, one triangle per call, keeps the
    // mode. (Blending an opaque colour gives the same pixels as copying it.)
    bool opaque = true;
    for (const auto& v : vertices) opaque = opaque && v.color.a == 255;
    const bool rectanglesKeepMode = mode == BlendMode::Normal || (mode == BlendMode::None ? opaque : tex != nullptr);
    if (rectanglesKeepMode) {
        draw(vertices, idx);
        return;
    }
    if (idx.empty()) {
        for (std::size_t i = 0; i + 3 <= vertices.size(); i += 3) draw(vertices.subspan(i, 3), {});
    } else {
        for (std::size_t i = 0; i + 3 <= idx.size(); i += 3) draw(vertices, idx.subspan(i, 3));
    }
}

namespace {

// A target-access or streaming scratch texture at least the asked size, grown when too small.
bool ensureTexture(SDL_Renderer* r, SDL_Texture*& tex, int& w, int& h, int needW, int needH, int access) {
    if (tex && w >= needW && h >= needH) return true;
    if (tex) SDL_DestroyTexture(tex);
    w = std::max(w, needW);
    h = std::max(h, needH);
    tex = SDL_CreateTexture(r, SDL_PIXELFORMAT_RGBA32, access, w, h);
    if (!tex) {
        w = h = 0;
        core::logError(std::string("renderer: cannot make a mask scratch texture: ") + SDL_GetError());
    }
    return tex != nullptr;
}

}  // namespace

// Without custom blend factors the destination is scaled on the CPU. The source's alpha is drawn
// by SDL itself (same coverage and sampling as any other draw) as an opaque copy into a scratch
// target whose untouched pixels already hold the factor that leaves the destination as it is:
// alpha 255 for mask, 0 for the inverted mask. Then only the covered region goes round the CPU.
void SdlRenderer::maskOnCpu(SDL_Texture* tex, std::span<const display::Vertex> vertices, std::span<const int> indices,
                            BlendMode mode) {
    const int tw = targetWidth(), th = targetHeight();
    float minX = vertices.front().position.x, maxX = minX;
    float minY = vertices.front().position.y, maxY = minY;
    for (const auto& v : vertices) {
        minX = std::min(minX, v.position.x), maxX = std::max(maxX, v.position.x);
        minY = std::min(minY, v.position.y), maxY = std::max(maxY, v.position.y);
    }
    // Whole pixels inside the target (far-off or broken coordinates clamp before they become ints).
    auto pixel = [](float v, int size) { return v > 0 ? static_cast<int>(std::min(v, static_cast<float>(size))) : 0; };
    int x0 = pixel(std::floor(minX), tw), y0 = pixel(std::floor(minY), th);
    int x1 = pixel(std::ceil(maxX), tw), y1 = pixel(std::ceil(maxY), th);
    if (clip_) {
        x0 = std::max(x0, pixel(std::floor(clip_->x), tw));
        y0 = std::max(y0, pixel(std::floor(clip_->y), th));
        x1 = std::min(x1, pixel(std::ceil(clip_->right()), tw));
        y1 = std::min(y1, pixel(std::ceil(clip_->bottom()), th));
    }
    if (x1 <= x0 || y1 <= y0) return;
    const SDL_Rect region{x0, y0, x1 - x0, y1 - y0};
    if (!ensureTexture(renderer_, coverage_, coverageW_, coverageH_, tw, th, SDL_TEXTUREACCESS_TARGET) ||
        !ensureTexture(renderer_, patch_, patchW_, patchH_, region.w, region.h, SDL_TEXTUREACCESS_STREAMING)) {
        return;
    }
    const bool inverted = mode == BlendMode::MaskInverted;
    SDL_Texture* target = SDL_GetRenderTarget(renderer_);
    const std::size_t bytes = static_cast<std::size_t>(region.w) * region.h * 4;
    alpha_.resize(bytes);
    pixels_.resize(bytes);

    SDL_SetRenderTarget(renderer_, coverage_);
    SDL_RenderSetClipRect(renderer_, &region);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    const Uint8 untouched = inverted ? 0 : 255;
    SDL_SetRenderDrawColor(renderer_, untouched, untouched, untouched, untouched);
    SDL_RenderFillRect(renderer_, &region);
    submit(tex, vertices, indices, BlendMode::None);
    const bool read =
        SDL_RenderReadPixels(renderer_, &region, SDL_PIXELFORMAT_RGBA32, alpha_.data(), region.w * 4) == 0;

    SDL_SetRenderTarget(renderer_, target);
    applyClip();
    if (!read || SDL_RenderReadPixels(renderer_, &region, SDL_PIXELFORMAT_RGBA32, pixels_.data(), region.w * 4) != 0) {
        core::logError(std::string("renderer: cannot read pixels for a mask: ") + SDL_GetError());
        return;
    }
    for (std::size_t i = 0; i < bytes; i += 4) {
        const unsigned a = alpha_[i + 3];
        const unsigned f = inverted ? 255 - a : a;
        if (f == 255) continue;
        pixels_[i + 3] = static_cast<std::uint8_t>((pixels_[i + 3] * f + 127) / 255);
    }
    const SDL_Rect from{0, 0, region.w, region.h};
    SDL_UpdateTexture(patch_, &from, pixels_.data(), region.w * 4);
    SDL_SetTextureBlendMode(patch_, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(renderer_, patch_, &from, &region);
}

display::Bitmap SdlRenderer::readPixels() {
    SDL_Texture* current = SDL_GetRenderTarget(renderer_);
    SDL_SetRenderTarget(renderer_, nullptr);
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    display::Bitmap out(w, h);
    if (w > 0 && h > 0 &&
        SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, out.rgba.data(), w * 4) != 0) {
        core::logError(std::string("renderer: cannot read the screen: ") + SDL_GetError());
    }
    SDL_SetRenderTarget(renderer_, current);
    applyClip();
    return out;
}

bool SdlRenderer::savePng(const std::string& path) {
    std::string why;
    if (!assets::savePng(readPixels(), path, &why)) {
        core::logError("screenshot: cannot write " + path + ": " + why);
        return false;
    }
    return true;
}

void SdlRenderer::present() { SDL_RenderPresent(renderer_); }

}  // namespace platform::sdl
