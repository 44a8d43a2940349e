/*
 * Turns queued folders into named textures, sounds and bitmap fonts in two stages. loadQueue()
 * moves the queue into loadingItems_, descriptors first, and starts the workers, which run
 * prepare() on one item after another and park the results in prepared_. update() takes those
 * results in list order on the calling thread, and finish() puts them into the lookup tables.
 * Descriptors publish the pictures they use in claimed_, and loose pictures wait for that before
 * deciding whether to skip themselves. Workers read the item list without the lock, so it may
 * change only after stopWorkers() has joined them.
 */
#include "platform/assets/AssetManager.h"

#include <pugixml.hpp>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <optional>
#include <system_error>
#include <utility>

#include "platform/assets/BitmapFontFile.h"
#include "platform/assets/ImageDecoder.h"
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
    // The cast matters because tolower() is undefined for negative char values; ".PNG" becomes
    // ".png".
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

// The form in which paths are compared in claimed_ and loadedNow_. It works on the text alone, so
// "a/../b.png" and "b.png" match without a look at the disk.
fs::path normal(const fs::path& p) { return p.lexically_normal(); }

bool isDescriptor(const fs::path& p) { return rank(p) == 0; }

// Worker threads: enough that the largest pictures of a usual set start at once (the load ends
// with its slowest picture), never more than the machine has beside the display thread.
std::size_t workerCount() {
    // hardware_concurrency() may return 0 when the count is unknown, which gives one worker; 4
    // gives 3, and 16 is capped at 8.
    const unsigned hw = std::thread::hardware_concurrency();
    return std::clamp<std::size_t>(hw > 1 ? hw - 1 : 1, 1, 8);
}

}  // namespace

// Filled by a single thread and then handed over under mutex_, so it needs no lock of its own. The
// kind stays Other for an unknown extension, which finish() ignores. A non-empty error means
// finish() makes nothing from the item.
struct AssetManager::Prepared {
    enum class Kind { Other, Sound, Picture, Atlas, Font, Skipped };
    Kind kind = Kind::Other;
    std::string error;  // the one log line of a broken file
    bool warning = false;
    fs::path picturePath;
    std::optional<display::Bitmap> picture;  // a loose picture or an atlas's
    std::string xml;                         // an atlas's text
    BitmapFontPages font;
};

AssetManager::AssetManager(float scaleFactor, std::shared_ptr<const ImageDecoder> decoder)
    : scale_(scaleFactor > 0 ? scaleFactor : 1.f), decoder_(std::move(decoder)) {}

// The threads use this object's members, and destroying a std::thread that is still joinable ends
// the program, so they are joined first.
AssetManager::~AssetManager() { stopWorkers(); }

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
    // A failed listing is logged, but the files found up to then are still queued.
    if (ec) core::logError("assets: cannot list " + folder.string() + ": " + ec.message());
    // Directory iteration has no fixed order; sorting makes the load order, and so which of two
    // equal names wins, repeatable.
    std::sort(files.begin(), files.end());
    for (auto& f : files) queue_.push_back({std::move(f), scale});
}

void AssetManager::enqueueAssetRoot(const fs::path& root) {
    // A scale of 2 gives "2x", and 1.5 is rounded to "2x" as well. The folder name is rounded,
    // while the pictures keep the exact scale.
    const std::string n = std::to_string(static_cast<int>(std::lround(scale_))) + "x";
    enqueue(root / "audio");
    enqueue(root / "fonts" / n);
    enqueue(root / "textures" / n);
}

void AssetManager::loadQueue(Progress onProgress) {
    // The workers read the item list: they stop while it grows, and what they had not handed
    // over yet is prepared again in the new order.
    stopWorkers();
    // Appended, so calling this during a load extends it. With 3 of 4 items taken the last ratio
    // was 0.75; after 4 more are added, the next report is 4 of 8, or 0.5.
    loadingItems_.insert(loadingItems_.end(), std::make_move_iterator(queue_.begin()),
                         std::make_move_iterator(queue_.end()));
    queue_.clear();
    // Items before next_ are finished and keep their places, since next_ and the prepared results
    // are indexes into this list. The stable sort keeps the queued order within descriptors and
    // within the rest.
    std::stable_sort(loadingItems_.begin() + static_cast<std::ptrdiff_t>(next_), loadingItems_.end(),
                     [](const Item& a, const Item& b) { return rank(a.path) < rank(b.path); });
    progress_ = std::move(onProgress);
    loading_ = true;
    startWorkers();
}

void AssetManager::loadQueue(Progress onProgress, core::Runtime& runtime) {
    loadQueue(std::move(onProgress));
    // The poller removes itself once update() says that nothing is left.
    pump_ = runtime.addPoller([this] {
        if (!update()) pump_.disconnect();
    });
}

void AssetManager::startWorkers() {
    std::lock_guard lock(mutex_);
    stop_ = false;
    prepared_.resize(loadingItems_.size());
    ready_.assign(loadingItems_.size(), 0);
    for (std::size_t i = 0; i < next_; ++i) ready_[i] = 1;
    nextJob_ = next_;
    // Loose pictures wait until this reaches 0, so it must equal the number of descriptors still
    // to be prepared. Each of them has to be counted down once, whether it succeeds, fails or is
    // skipped.
    descriptorsLeft_ = static_cast<std::size_t>(
        std::count_if(loadingItems_.begin() + static_cast<std::ptrdiff_t>(next_), loadingItems_.end(),
                      [](const Item& i) { return isDescriptor(i.path); }));
    // claimed_ is emptied when a load ends but loadedNow_ is kept, so the pictures of files loaded
    // earlier by loadNow() are claimed again here. Otherwise they would be loaded a second time as
    // loose pictures.
    for (const auto& [file, pictures] : loadedNow_) claimed_.insert(pictures.begin(), pictures.end());
    const std::size_t jobs = loadingItems_.size() - next_;
    // No more threads than items: 3 items start at most 3 workers, and an empty list starts none,
    // in which case the next update() goes straight to the final report.
    const std::size_t count = std::min(workerCount(), jobs);
    for (std::size_t i = 0; i < count; ++i) workers_.emplace_back([this] { work(); });
}

// Returns once the workers have ended. A decode in progress is completed first, because stop_ is
// looked at between items and in the wait of loose pictures. The lock is released before joining,
// as the workers need it to finish.
void AssetManager::stopWorkers() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    changed_.notify_all();
    for (auto& w : workers_) w.join();
    workers_.clear();
    std::lock_guard lock(mutex_);
    // Results not taken yet are dropped, because a restarted load may sort their items to other
    // indexes.
    for (std::size_t i = next_; i < prepared_.size(); ++i) prepared_[i].reset();
}

void AssetManager::work() {
    for (;;) {
        std::size_t index = 0;
        {
            std::lock_guard lock(mutex_);
            if (stop_ || nextJob_ >= loadingItems_.size()) return;
            // Indexes are handed out in list order, descriptors first. By the time a picture is
            // handed out, the descriptors it waits for have already been taken by some worker, so
            // even a single worker cannot block itself.
            index = nextJob_++;
        }
        auto prepared = std::make_unique<Prepared>();
        // Runs without the lock, so that several files are decoded at the same time.
        prepare(loadingItems_[index], *prepared);
        {
            std::lock_guard lock(mutex_);
            prepared_[index] = std::move(prepared);
            ready_[index] = 1;
        }
        // Wakes all waiters, since the display thread and picture workers wait on the same
        // condition for different things.
        changed_.notify_all();
    }
}

void AssetManager::claim(const std::vector<fs::path>& pictures) {
    std::lock_guard lock(mutex_);
    for (const auto& p : pictures) claimed_.insert(normal(p));
}

// Must follow claim(): once the count reaches 0, loose pictures check claimed_, and a picture
// published later would be loaded twice. The test for 0 keeps the unsigned count from wrapping.
void AssetManager::descriptorDone() {
    {
        std::lock_guard lock(mutex_);
        if (descriptorsLeft_ > 0) --descriptorsLeft_;
    }
    changed_.notify_all();
}

// On a worker: reads and decodes, and notes what is wrong; no log line, texture or table here.
void AssetManager::prepare(const Item& item, Prepared& out) {
    using Kind = Prepared::Kind;
    const std::string ext = lowerExt(item.path);
    const fs::path path = normal(item.path);
    {
        std::lock_guard lock(mutex_);
        if (loadedNow_.count(path)) {
            out.kind = Kind::Skipped;
            // startWorkers() counted this descriptor too, so skipping it must still count it down,
            // or loose pictures would go on waiting.
            if (isDescriptor(path) && descriptorsLeft_ > 0) --descriptorsLeft_;
            changed_.notify_all();
            return;
        }
    }
    if (ext == ".xml") {
        out.kind = Kind::Atlas;
        // Every way out counts the descriptor as done, so loose pictures never wait forever;
        // a good atlas counts as soon as its picture is known, before that is decoded.
        const std::string file = item.path.string();
        auto fail = [&](std::string line, bool warning = false) {
            out.error = std::move(line);
            out.warning = warning;
            descriptorDone();
        };
        if (!readTextFile(item.path, out.xml)) return fail("assets: cannot read " + file);
        pugi::xml_document doc;
        if (const auto parsed = doc.load_buffer(out.xml.data(), out.xml.size()); !parsed)
            return fail("assets: cannot read atlas " + file + ": " + parsed.description());
        if (!doc.child("TextureAtlas")) return fail("assets: " + file + " is not a texture atlas, skipped", true);
        const std::string imagePath = display::TextureAtlas::imagePath(out.xml);
        if (imagePath.empty()) return fail("assets: atlas " + file + " names no imagePath");
        // imagePath is relative to the atlas file: "ui.png" named in textures/2x/ui.xml becomes
        // textures/2x/ui.png.
        out.picturePath = normal(item.path.parent_path() / imagePath);
        claim({out.picturePath});
        descriptorDone();
        std::string why;
        out.picture = decoder_->decodeFile(out.picturePath, &why);
        // The descriptor is already counted here, so the error is set directly; fail() would count
        // it a second time.
        if (!out.picture)
            out.error = "assets: cannot load atlas picture " + out.picturePath.string() + " of " + file + ": " + why;
    } else if (ext == ".fnt") {
        out.kind = Kind::Font;
        // The page callback is not reached when the file cannot be read or is not font XML. The
        // flag makes sure the descriptor is counted down once in either case.
        bool told = false;
        out.font = readBitmapFontPages(item.path, *decoder_, [&](const std::vector<fs::path>& pages) {
            claim(pages);
            told = true;
            descriptorDone();
        });
        if (!told) descriptorDone();
    } else if (isPicture(ext)) {
        {
            std::unique_lock lock(mutex_);
            // stop_ also ends the wait, or stopWorkers() would join a thread that sleeps on.
            changed_.wait(lock, [this] { return stop_ || descriptorsLeft_ == 0; });
            if (stop_) return;
            if (claimed_.count(path)) {
                out.kind = Kind::Skipped;
                return;
            }
        }
        out.kind = Kind::Picture;
        out.picturePath = path;
        std::string why;
        out.picture = decoder_->decodeFile(path, &why);
        if (!out.picture) out.error = "assets: cannot load picture " + path.string() + ": " + why;
    } else if (isSound(ext)) {
        // The sound is not opened here; finish() records its path.
        out.kind = Kind::Sound;
    }
}
bool AssetManager::waitReady(std::size_t index, std::optional<std::chrono::steady_clock::time_point> deadline) {
    std::unique_lock lock(mutex_);
    const auto ready = [&] { return ready_[index] != 0; };
    if (!deadline) {
        changed_.wait(lock, ready);
        return true;
    }
    // The predicate is tested before the wait and again at the timeout, so an item that is already
    // ready is accepted even after the deadline.
    return changed_.wait_until(lock, *deadline, ready);
}

bool AssetManager::update(double budgetSeconds) {
    if (!loading_) return false;
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    // The budget is limited to 0 to 3600 seconds, which keeps the conversion to clock ticks from
    // overflowing on huge values such as the 1e9 of loadQueueNow().
    const auto deadline = start + std::chrono::duration_cast<Clock::duration>(
                                      std::chrono::duration<double>(std::min(std::max(budgetSeconds, 0.0), 3600.0)));
    bool first = true;
    do {
        if (next_ < loadingItems_.size()) {
            // At least one item per step, however long its decoding takes; then as many as are
            // ready within the budget.
            if (!waitReady(next_, first ? std::nullopt : std::optional(deadline))) return true;
            first = false;
            std::unique_ptr<Prepared> prepared;
            {
                std::lock_guard lock(mutex_);
                // Null when loadNow() has already taken the item; its turn then just advances
                // next_.
                prepared = std::move(prepared_[next_]);
            }
            const Item& item = loadingItems_[next_++];
            if (prepared) finish(item, *prepared);
        }
        if (next_ >= loadingItems_.size()) {
            // Done: clear the state first, so the last report may start another load.
            stopWorkers();
            loading_ = false;
            loadingItems_.clear();
            next_ = 0;
            {
                std::lock_guard lock(mutex_);
                prepared_.clear();
                ready_.clear();
                claimed_.clear();
            }
            // Moved out before the call, because the callback may start a load that sets progress_
            // anew.
            Progress last = std::move(progress_);
            progress_ = {};
            if (last) last(1.f);
            return loading_;  // the last report may have started another load
        }
        report();
    } while (Clock::now() < deadline);
    return true;
}

void AssetManager::loadQueueNow(Progress onProgress) {
    loadQueue(std::move(onProgress));
    while (update(1e9)) {}
}

void AssetManager::loadNow(const fs::path& file, float textureScale) {
    const Item item{file, textureScale > 0 ? textureScale : scale_};
    const fs::path path = normal(file);
    {
        std::lock_guard lock(mutex_);
        if (loadedNow_.count(path)) return;
    }
    // In the load under way and not taken yet: the workers have it, or will soon; it is taken
    // now, out of turn, and its turn later only counts.
    if (loading_) {
        for (std::size_t i = next_; i < loadingItems_.size(); ++i) {
            if (normal(loadingItems_[i].path) != path) continue;
            // Waits without a deadline, since the caller expects the file to be loaded on return.
            waitReady(i, std::nullopt);
            std::unique_ptr<Prepared> taken;
            {
                std::lock_guard lock(mutex_);
                taken = std::move(prepared_[i]);
            }
            if (!taken) break;
            std::vector<fs::path> pictures;
            if (taken->kind == Prepared::Kind::Atlas) pictures.push_back(taken->picturePath);
            if (taken->kind == Prepared::Kind::Font) pictures = taken->font.pages;
            finish(loadingItems_[i], *taken);
            std::lock_guard lock(mutex_);
            // If the load is restarted before this item's turn, it is prepared again; this entry
            // makes prepare() skip it then.
            loadedNow_[path] = std::move(pictures);
            return;
        }
    }
    Prepared prepared;
    std::vector<fs::path> pictures;
    if (isDescriptor(path)) {
        // Not a queue item: its preparation counts itself done, so count it in first.
        std::lock_guard lock(mutex_);
        ++descriptorsLeft_;
    }
    prepare(item, prepared);
    if (prepared.kind == Prepared::Kind::Atlas && !prepared.picturePath.empty())
        pictures.push_back(prepared.picturePath);
    if (prepared.kind == Prepared::Kind::Font) pictures = prepared.font.pages;
    finish(item, prepared);
    std::lock_guard lock(mutex_);
    claimed_.insert(pictures.begin(), pictures.end());
    // Recorded for a broken file too, so a later queue skips it and its error is not logged again.
    loadedNow_[path] = std::move(pictures);
}

void AssetManager::report() {
    if (!progress_ || loadingItems_.empty()) return;
    // Strictly below 1 until the end: only the last report says 1.
    const float r = static_cast<float>(next_) / static_cast<float>(loadingItems_.size());
    // With 3 of 4 items taken this reports 0.75. The cap matters for very long lists, where
    // rounding to float could give 1 early.
    progress_(std::min(r, std::nextafter(1.f, 0.f)));
}

// On the display thread: the log line of a broken file, or its textures, font or sound.
void AssetManager::finish(const Item& item, Prepared& prepared) {
    using Kind = Prepared::Kind;
    if (!prepared.error.empty()) {
        if (prepared.kind == Kind::Font) {
            // The font carries the same error in its own pages structure, so logging it here as
            // well would double the line.
            makeBitmapFont(std::move(prepared.font));  // logs it
        } else if (prepared.warning) {
            core::logWarn(prepared.error);
        } else {
            core::logError(prepared.error);
        }
        return;
    }
    switch (prepared.kind) {
        case Kind::Sound: sounds_[item.path.stem().string()] = item.path.string(); break;
        case Kind::Picture: {
            const std::string name = prepared.picturePath.stem().string();
            // Names lose folder and extension, so a later file with the same base name replaces
            // the earlier entry.
            textures_[name] = Texture::fromBitmap(std::move(*prepared.picture), item.scale, name);
            break;
        }
        case Kind::Atlas: {
            auto picture =
                Texture::fromBitmap(std::move(*prepared.picture), item.scale, prepared.picturePath.stem().string());
            const auto atlas = display::TextureAtlas::fromXml(picture, prepared.xml, item.path.string());
            if (!atlas) return;  // logged, naming the file
            for (const auto& name : atlas->names()) textures_[name] = atlas->texture(name);
            break;
        }
        case Kind::Font: {
            auto made = makeBitmapFont(std::move(prepared.font));
            if (!made.font) return;  // logged, naming the file
            // Known by its file name, as pictures are ("lato" for lato.fnt), and by its face as well.
            const std::string name = item.path.stem().string();
            const std::string& face = made.font->face();
            fonts_[name] = made.font;
            if (!face.empty() && face != name) fonts_[face] = made.font;
            if (registerFonts) {
                display::BitmapFont::registerFont(name, made.font);
                if (!face.empty() && face != name) display::BitmapFont::registerFont(face, made.font);
            }
            if (onBitmapFont) onBitmapFont(name, made.font);
            break;
        }
        case Kind::Other:
        case Kind::Skipped: break;
    }
}

TexturePtr AssetManager::getTexture(const std::string& name) const {
    const auto it = textures_.find(name);
    return it == textures_.end() ? nullptr : it->second;
}

std::vector<TexturePtr> AssetManager::getTextures(const std::string& prefix) const {
    std::vector<TexturePtr> out;
    // The map is sorted, so matching names lie side by side: the scan starts at the first name not
    // below the prefix and stops at the first that lacks it. An empty prefix yields the whole
    // table.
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
    // A null texture is ignored and leaves an existing entry in place.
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

// Empties the tables without stopping a load under way, whose remaining items fill them again.
void AssetManager::purge() {
    textures_.clear();
    sounds_.clear();
    fonts_.clear();
}

}  // namespace platform::assets
