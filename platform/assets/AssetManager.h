#pragma once
// Loads folders of pictures, atlases, bitmap fonts and sounds, and looks them up by name.
// Loading is spread over steps (one call to update() per frame) with progress reports that end on
// exactly 1; loadQueueNow() does the whole queue at once for tools and tests.
//
// Files are read and decoded on worker threads, ahead of the steps; each step takes the decoded
// files in queue order and makes their textures and fonts on the calling (display) thread, so the
// display tree, the texture table and the log are only ever touched there.
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/Signal.h"
#include "platform/display/BitmapFont.h"
#include "platform/display/Texture.h"

namespace platform::core {
class Runtime;
}

namespace platform::assets {

class ImageDecoder;

class AssetManager {
public:
    using Progress = std::function<void(float ratio)>;

    // scaleFactor: pixels per stage unit of the pictures of the scale folders (1 or 2).
    // decoder: turns picture files into pixels, called from the worker threads.
    AssetManager(float scaleFactor, std::shared_ptr<const ImageDecoder> decoder);
    ~AssetManager();
    AssetManager(const AssetManager&) = delete;
    AssetManager& operator=(const AssetManager&) = delete;

    float scaleFactor() const { return scale_; }
    const ImageDecoder& decoder() const { return *decoder_; }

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
    // One file at once, outside the queue (a font needed before the queue is loaded); the same
    // file met later in a queue is skipped. A file of the load under way is taken out of turn,
    // as soon as the workers have it.
    void loadNow(const std::filesystem::path& file, float textureScale = 0.f);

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
    struct Prepared;  // what a worker read and decoded for one item

    void startWorkers();
    void stopWorkers();
    void work();
    void prepare(const Item& item, Prepared& out);
    // Descriptors publish the pictures they use; loose pictures wait for all of them first.
    void claim(const std::vector<std::filesystem::path>& pictures);
    void descriptorDone();
    // Waits for the next item's preparation until `deadline`; false when it is not ready by then.
    bool waitReady(std::size_t index, std::optional<std::chrono::steady_clock::time_point> deadline);
    void finish(const Item& item, Prepared& prepared);
    void report();

    float scale_;
    std::shared_ptr<const ImageDecoder> decoder_;
    std::vector<Item> queue_;
    std::vector<Item> loadingItems_;
    std::size_t next_ = 0;
    bool loading_ = false;
    Progress progress_;
    core::Connection pump_;
    std::map<std::string, display::TexturePtr> textures_;
    std::map<std::string, std::string> sounds_;
    std::map<std::string, display::BitmapFontPtr> fonts_;
    // Files loaded by loadNow(), with the pictures they use.
    std::map<std::filesystem::path, std::vector<std::filesystem::path>> loadedNow_;

    // Shared with the workers, under mutex_. loadingItems_ does not change while they run.
    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<std::unique_ptr<Prepared>> prepared_;  // by index in loadingItems_
    std::vector<char> ready_;
    std::size_t nextJob_ = 0;
    std::size_t descriptorsLeft_ = 0;
    std::set<std::filesystem::path> claimed_;
    bool stop_ = false;
    std::vector<std::thread> workers_;
};

}  // namespace platform::assets
