#pragma once
// Pictures. A TextureSource holds the pixels (a CPU copy, and a back end's copy made on first
// draw); a Texture is a named region of a source, in stage units through its scale.
#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/Geometry.h"

namespace platform::display {

// RGBA8 pixels, straight (not premultiplied) alpha, rows top to bottom.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // width * height * 4 bytes

    Bitmap() = default;
    Bitmap(int w, int h) : width(w), height(h), rgba(static_cast<std::size_t>(w) * h * 4, 0) {}
    bool empty() const { return width <= 0 || height <= 0; }
    std::uint8_t* pixel(int x, int y) { return rgba.data() + (static_cast<std::size_t>(y) * width + x) * 4; }
    const std::uint8_t* pixel(int x, int y) const {
        return rgba.data() + (static_cast<std::size_t>(y) * width + x) * 4;
    }
};

class TextureSource {
public:
    // A picture from memory.
    explicit TextureSource(Bitmap bitmap)
        : width_(bitmap.width), height_(bitmap.height), bitmap_(std::make_shared<Bitmap>(std::move(bitmap))) {}
    TextureSource(const TextureSource&) = delete;
    TextureSource& operator=(const TextureSource&) = delete;
    // A render target of the given pixel size; its pixels live in the back end.
    static std::shared_ptr<TextureSource> renderTarget(int width, int height) {
        auto s = std::shared_ptr<TextureSource>(new TextureSource(width, height));
        return s;
    }

    int width() const { return width_; }
    int height() const { return height_; }
    bool isRenderTarget() const { return !bitmap_; }
    // The CPU copy; nullptr for render targets.
    const Bitmap* bitmap() const { return bitmap_.get(); }
    // Replaces the pixels (same or new size); the back end re-uploads on next use.
    void replace(Bitmap bitmap) {
        width_ = bitmap.width;
        height_ = bitmap.height;
        bitmap_ = std::make_shared<Bitmap>(std::move(bitmap));
        ++version_;
    }
    // Bumped whenever the pixels change, so a back end knows its copy is stale.
    std::uint64_t version() const { return version_; }
    void touch() { ++version_; }
    // Unique to this source for the whole run, where an address may be reused.
    std::uint64_t serial() const { return serial_; }

    // The back end's own copy (e.g. a GPU texture), owned here so it dies with the source.
    struct BackendCopy {
        virtual ~BackendCopy() = default;
    };
    mutable std::shared_ptr<BackendCopy> backend;
    mutable std::uint64_t backendVersion = 0;

private:
    TextureSource(int w, int h) : width_(w), height_(h) {}
    int width_ = 0;
    int height_ = 0;
    std::shared_ptr<Bitmap> bitmap_;
    std::uint64_t version_ = 1;
    std::uint64_t serial_ = nextSerial();
    static std::uint64_t nextSerial() {
        static std::atomic<std::uint64_t> n{0};
        return ++n;
    }
};

class Texture;
using TexturePtr = std::shared_ptr<Texture>;

class Texture {
public:
    // region: pixels of the source; frame: where the region sits in the untrimmed picture,
    // in pixels (x, y may be negative as in atlas files); scale: pixels per stage unit.
    Texture(std::shared_ptr<TextureSource> source, Rect region, float scale = 1.f, std::string name = {},
            std::optional<Rect> frame = std::nullopt)
        : source_(std::move(source)), region_(region), frame_(frame), scale_(scale), name_(std::move(name)) {}

    static TexturePtr fromBitmap(Bitmap bitmap, float scale = 1.f, std::string name = {}) {
        auto src = std::make_shared<TextureSource>(std::move(bitmap));
        const Rect r{0, 0, float(src->width()), float(src->height())};
        return std::make_shared<Texture>(std::move(src), r, scale, std::move(name));
    }
    // A region of a parent texture, in the parent's stage units.
    static TexturePtr sub(const TexturePtr& parent, Rect unitsRegion, std::string name = {}) {
        const float s = parent->scale_;
        Rect r{parent->region_.x + unitsRegion.x * s, parent->region_.y + unitsRegion.y * s, unitsRegion.width * s,
               unitsRegion.height * s};
        return std::make_shared<Texture>(parent->source_, r, s, std::move(name));
    }

    // Size in stage units (the untrimmed frame where there is one).
    float width() const { return (frame_ ? frame_->width : region_.width) / scale_; }
    float height() const { return (frame_ ? frame_->height : region_.height) / scale_; }
    float scale() const { return scale_; }
    const std::string& name() const { return name_; }
    void setName(std::string n) { name_ = std::move(n); }

    const std::shared_ptr<TextureSource>& source() const { return source_; }
    const Rect& region() const { return region_; }
    const std::optional<Rect>& frame() const { return frame_; }

private:
    std::shared_ptr<TextureSource> source_;
    Rect region_;
    std::optional<Rect> frame_;
    float scale_ = 1.f;
    std::string name_;
};

}  // namespace platform::display
