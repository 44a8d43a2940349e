#include "platform/assets/AssetManager.h"

#include <pugixml.hpp>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <system_error>

#include "platform/assets/BitmapFontFile.h"
#include "platform/assets/ImageCodec.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/display/TextureAtlas.h"

namespace platform::assets {
namespace fs = std::filesystem;
using display::Rect;
using display::Texture;
using display::TexturePtr;

namespace {

std::string lowerExt(const fs::path& p) {
    std::string e = p.extension().string();
    for (char& c : e) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return e;
}

bool isPicture(const std::string& ext) { return ext == ".png" || ext == ".jpg" || ext == ".jpeg"; }
bool isSound(const std::string& ext) { return ext == ".wav" || ext == ".ogg" || ext == ".mp3"; }

// Descriptors go first so the pictures they use are known before loose pictures are loaded.
int rank(const fs::path& p) {
    const std::string e = lowerExt(p);
    return e == ".xml" || e == ".fnt" ? 0 : 1;
}

fs::path normal(const fs::path& p) { return p.lexically_normal(); }

}  // namespace

AssetManager::AssetManager(float scaleFactor) : scale_(scaleFactor > 0 ? scaleFactor : 1.f) {}
AssetManager::~AssetManager() = default;

void AssetManager::enqueue(const fs::path& folder, float textureScale) {
    const float scale = textureScale > 0 ? textureScale : scale_;
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) {
        core::logError("assets: no folder " + folder.string());
        return;
    }
    std::vector<fs::path> files;
    for (fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec), end;
         !ec && it != end; it.increment(ec)) {
        if (it->is_regular_file(ec)) files.push_back(it->path());
    }
    if (ec) core::logError("assets: cannot list " + folder.string() + ": " + ec.message());
    std::sort(files.begin(), files.end());
    for (auto& f : files) queue_.push_back({std::move(f), scale});
}

void AssetManager::enqueueAssetRoot(const fs::path& root) {
    const std::string n = std::to_string(static_cast<int>(std::lround(scale_))) + "x";
    enqueue(root / "audio");
    enqueue(root / "fonts" / n);
    enqueue(root / "textures" / n);
}

void AssetManager::loadQueue(Progress onProgress) {
    loadingItems_.insert(loadingItems_.end(), std::make_move_iterator(queue_.begin()),
                         std::make_move_iterator(queue_.end()));
    queue_.clear();
    std::stable_sort(loadingItems_.begin() + static_cast<std::ptrdiff_t>(next_), loadingItems_.end(),
                     [](const Item& a, const Item& b) { return rank(a.path) < rank(b.path); });
    progress_ = std::move(onProgress);
    loading_ = true;
}

void AssetManager::loadQueue(Progress onProgress, core::Runtime& runtime) {
    loadQueue(std::move(onProgress));
    pump_ = runtime.addPoller([this] {
        if (!update()) pump_.disconnect();
    });
}

bool AssetManager::update(double budgetSeconds) {
    if (!loading_) return false;
    const auto start = std::chrono::steady_clock::now();
    do {
        if (next_ < loadingItems_.size()) loadOne(loadingItems_[next_++]);
        if (next_ >= loadingItems_.size()) {
            // Done: clear the state first, so the last report may start another load.
            loading_ = false;
            loadingItems_.clear();
            next_ = 0;
            consumedPictures_.clear();
            Progress last = std::move(progress_);
            progress_ = {};
            if (last) last(1.f);
            return loading_;  // the last report may have started another load
        }
        report();
    } while (std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() < budgetSeconds);
    return true;
}

void AssetManager::loadQueueNow(Progress onProgress) {
    loadQueue(std::move(onProgress));
    while (update(1e9)) {
    }
}

void AssetManager::report() {
    if (!progress_ || loadingItems_.empty()) return;
    // Strictly below 1 until the end: only the last report says 1.
    const float r = static_cast<float>(next_) / static_cast<float>(loadingItems_.size());
    progress_(std::min(r, std::nextafter(1.f, 0.f)));
}

void AssetManager::loadOne(const Item& item) {
    const std::string ext = lowerExt(item.path);
    if (ext == ".xml") loadAtlas(item);
    else if (ext == ".fnt") loadFont(item);
    else if (isPicture(ext)) loadPicture(item);
    else if (isSound(ext)) sounds_[item.path.stem().string()] = item.path.string();
}

void AssetManager::loadPicture(const Item& item) {
    const fs::path p = normal(item.path);
    if (std::find(consumedPictures_.begin(), consumedPictures_.end(), p) != consumedPictures_.end()) return;
    std::string why;
    auto bitmap = decodeImageFile(p.string(), &why);
    if (!bitmap) {
        core::logError("assets: cannot load picture " + p.string() + ": " + why);
        return;
    }
    const std::string name = p.stem().string();
    textures_[name] = Texture::fromBitmap(std::move(*bitmap), item.scale, name);
}

void AssetManager::loadAtlas(const Item& item) {
    const std::string file = item.path.string();
    std::string xml;
    if (!readTextFile(item.path, xml)) {
        core::logError("assets: cannot read " + file);
        return;
    }
    pugi::xml_document doc;
    if (const auto parsed = doc.load_buffer(xml.data(), xml.size()); !parsed) {
        core::logError("assets: cannot read atlas " + file + ": " + parsed.description());
        return;
    }
    if (!doc.child("TextureAtlas")) {
        core::logWarn("assets: " + file + " is not a texture atlas, skipped");
        return;
    }
    const std::string imagePath = display::TextureAtlas::imagePath(xml);
    if (imagePath.empty()) {
        core::logError("assets: atlas " + file + " names no imagePath");
        return;
    }
    const fs::path picturePath = normal(item.path.parent_path() / imagePath);
    consumedPictures_.push_back(picturePath);
    std::string why;
    auto bitmap = decodeImageFile(picturePath.string(), &why);
    if (!bitmap) {
        core::logError("assets: cannot load atlas picture " + picturePath.string() + " of " + file + ": " + why);
        return;
    }
    auto picture = Texture::fromBitmap(std::move(*bitmap), item.scale, picturePath.stem().string());
    const auto atlas = display::TextureAtlas::fromXml(picture, xml, file);
    if (!atlas) return;  // logged, naming the file
    for (const auto& name : atlas->names()) textures_[name] = atlas->texture(name);
}

void AssetManager::loadFont(const Item& item) {
    auto parsed = readBitmapFontFile(item.path);
    for (const auto& page : parsed.pages) consumedPictures_.push_back(normal(page));
    if (!parsed.font) return;  // logged, naming the file
    // Known by its file name, as pictures are ("lato" for lato.fnt), and by its face as well.
    const std::string name = item.path.stem().string();
    const std::string& face = parsed.font->face();
    fonts_[name] = parsed.font;
    if (!face.empty() && face != name) fonts_[face] = parsed.font;
    if (registerFonts) {
        display::BitmapFont::registerFont(name, parsed.font);
        if (!face.empty() && face != name) display::BitmapFont::registerFont(face, parsed.font);
    }
    if (onBitmapFont) onBitmapFont(name, parsed.font);
}

TexturePtr AssetManager::getTexture(const std::string& name) const {
    const auto it = textures_.find(name);
    return it == textures_.end() ? nullptr : it->second;
}

std::vector<TexturePtr> AssetManager::getTextures(const std::string& prefix) const {
    std::vector<TexturePtr> out;
    for (auto it = textures_.lower_bound(prefix); it != textures_.end() && it->first.starts_with(prefix); ++it)
        out.push_back(it->second);
    return out;
}

std::vector<std::string> AssetManager::getTextureNames(const std::string& prefix) const {
    std::vector<std::string> out;
    for (auto it = textures_.lower_bound(prefix); it != textures_.end() && it->first.starts_with(prefix); ++it)
        out.push_back(it->first);
    return out;
}

void AssetManager::addTexture(const std::string& name, TexturePtr texture) {
    if (texture) textures_[name] = std::move(texture);
}

void AssetManager::removeTexture(const std::string& name) { textures_.erase(name); }

std::string AssetManager::getSound(const std::string& name) const {
    const auto it = sounds_.find(name);
    return it == sounds_.end() ? std::string{} : it->second;
}

std::vector<std::string> AssetManager::getSoundNames() const {
    std::vector<std::string> out;
    for (const auto& [name, path] : sounds_) out.push_back(name);
    return out;
}

std::shared_ptr<display::BitmapFont> AssetManager::getBitmapFont(const std::string& name) const {
    const auto it = fonts_.find(name);
    return it == fonts_.end() ? nullptr : it->second;
}

void AssetManager::purge() {
    textures_.clear();
    sounds_.clear();
    fonts_.clear();
}

}  // namespace platform::assets
