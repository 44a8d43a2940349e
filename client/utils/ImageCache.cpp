/*
 * Stores square pictures by user id and keeps, per user, the loaders waiting for a download.
 * FBImageLoader drives it: it checks the cache, queues itself, and after the reply adds the
 * picture and empties the queue. The queues hold loaders weakly, so waiting does not keep one
 * alive.
 */
#include "utils/ImageCache.h"

#include <algorithm>

namespace okey {

ImageCache& ImageCache::instance() {
    static ImageCache cache;
    return cache;
}

bool ImageCache::hasCachedImage(const std::string& userId) const { return cache_.contains(userId); }

ProfilePicturePtr ImageCache::getImage(const std::string& userId) const {
    const auto it = cache_.find(userId);
    return it == cache_.end() ? nullptr : it->second;
}

// cache_ and order_ must hold the same ids, which is why the search below always finds its entry.
// Age counts from the last time a picture was added; getImage does not renew it.
void ImageCache::addToCache(const std::string& userId, ProfilePicturePtr picture) {
    // A picture cached again moves to the newest place, so the order holds each id once.
    if (cache_.contains(userId)) order_.erase(std::find(order_.begin(), order_.end(), userId));
    cache_[userId] = std::move(picture);
    order_.push_back(userId);
    if (order_.size() <= MAX_IMAGES) return;
    // The 51st picture triggers the clearing: the 25 oldest go and 26 stay, so the next clearing
    // is 25 new pictures away.
    for (unsigned i = 0; i < CLEAR_CACHE_COUNT && !order_.empty(); ++i) {
        cache_.erase(order_.front());
        order_.pop_front();
    }
}

void ImageCache::addToLoadingQueue(const std::shared_ptr<FBImageLoader>& loader) {
    waiting_[loader->userId()].push_back(loader);
}

bool ImageCache::hasQueuedLoaders(const FBImageLoader& loader) const {
    const auto it = waiting_.find(loader.userId());
    // Loaders that have since been destroyed count too, because the download started for them will
    // still serve the list.
    return it != waiting_.end() && !it->second.empty();
}

bool ImageCache::emptyLoaderQueue(const std::string& userId,
                                  const std::shared_ptr<const platform::display::Bitmap>& pixels) {
    const auto it = waiting_.find(userId);
    if (it == waiting_.end()) return false;
    // The list is moved out first, so loaders queued by listeners during the loop go into a new
    // one.
    const auto loaders = std::move(it->second);
    waiting_.erase(it);  // before serving: a listener may ask for the same user again
    bool served = false;
    for (const auto& weak : loaders) {
        auto loader = weak.lock();
        if (!loader) continue;  // its caller let it go
        loader->pictureLoaded(std::make_shared<ProfilePicture>(ProfilePicture{pixels}));
        served = true;
    }
    return served;
}

// The dropped loaders are not told; their `complete` stays silent.
void ImageCache::dropLoaderQueue(const std::string& userId) { waiting_.erase(userId); }

void ImageCache::reset() {
    http_ = nullptr;
    decoder_ = nullptr;
    cache_.clear();
    order_.clear();
    waiting_.clear();
}

}  // namespace okey
