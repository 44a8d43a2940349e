#pragma once
// Loads folders of pictures, atlases, bitmap fonts and sounds, and looks them up by name.
// Loading is spread over steps (one call to update() per frame) with progress reports that end on
// exactly 1; loadQueueNow() does the whole queue at once for tools and tests.
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Signal.h"
#include "platform/display/BitmapFont.h"
#include "platform/display/Texture.h"

namespace platform::core {
class Runtime;
}

namespace platform::assets {

class AssetManager {
public:
    using Progress = std::function<void(float ratio)>;

    // scaleFactor: pixels per stage unit of the pictures of the scale folders (1 or 2).
    explicit AssetManager(float scaleFactor = 1.f);
    ~AssetManager();
    AssetManager(const AssetManager&) = delete;
    AssetManager& operator=(const AssetManager&) = delete;

    float scaleFactor() const { return scale_; }

    // Queues every file below the folder (recursively); pictures get `textureScale`, or the
    // manager's scale factor when it is 0.
    void enqueue(const std::filesystem::path& folder, float textureScale = 0.f);
    // Queues root/audio, root/fonts/<N>x and root/textures/<N>x for the manager's scale factor.
    void enqueueAssetRoot(const std::filesystem::path& root);
    std::size_t queued() const { return queue_.size(); }

    // Starts loading the queue; progress arrives from update() calls, the last report being 1.
    void loadQueue(Progress onProgress);
    // Loads queued files for about `budgetSeconds` (at least one); false once nothing is left.
    bool update(double budgetSeconds = 0.004);
    // The same, with the runtime's loop calling update() once per step until the end.
    void loadQueue(Progress onProgress, core::Runtime& runtime);
    bool isLoading() const { return loading_; }
    // The whole queue at once, still reporting every step.
    void loadQueueNow(Progress onProgress = {});

    display::TexturePtr getTexture(const std::string& name) const;
    // Every texture whose name starts with `prefix`, in plain string order of the names.
    std::vector<display::TexturePtr> getTextures(const std::string& prefix = {}) const;
    std::vector<std::string> getTextureNames(const std::string& prefix = {}) const;
    void addTexture(const std::string& name, display::TexturePtr texture);
    // Drops the entry only: the texture itself stays usable by whoever holds it.
    void removeTexture(const std::string& name);

    // The file behind a sound name (its file name without extension); empty when unknown.
    std::string getSound(const std::string& name) const;
    std::vector<std::string> getSoundNames() const;

    // Bitmap fonts loaded from .fnt files, by their file's base name and by their face name.
    display::BitmapFontPtr getBitmapFont(const std::string& name) const;
    // Called for each bitmap font loaded, with its file's base name. By default fonts are also
    // registered for text fields under both names (registerFonts).
    std::function<void(const std::string& name, const display::BitmapFontPtr&)> onBitmapFont;
    bool registerFonts = true;

    void purge();

private:
    struct Item {
        std::filesystem::path path;
        float scale;
    };
    void loadOne(const Item& item);
    void loadAtlas(const Item& item);
    void loadFont(const Item& item);
    void loadPicture(const Item& item);
    void report();

    float scale_;
    std::vector<Item> queue_;
    std::vector<Item> loadingItems_;
    std::size_t next_ = 0;
    bool loading_ = false;
    Progress progress_;
    core::Connection pump_;
    std::vector<std::filesystem::path> consumedPictures_;  // pages of atlases and fonts
    std::map<std::string, display::TexturePtr> textures_;
    std::map<std::string, std::string> sounds_;
    std::map<std::string, display::BitmapFontPtr> fonts_;
};

}  // namespace platform::assets
