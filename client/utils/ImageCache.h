#pragma once
// Square profile pictures kept in memory for the run, at most MAX_IMAGES of them, and the loaders
// waiting for a picture that one of them is downloading.
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "utils/FBImageLoader.h"

namespace platform::services {
class Http;
}  // namespace platform::services
namespace platform::assets {
class ImageDecoder;
}

namespace okey {

class ImageCache {
public:
    static constexpr unsigned MAX_IMAGES = 50;
    static constexpr unsigned CLEAR_CACHE_COUNT = 25;

    static ImageCache& instance();

    // The web service pictures are fetched through; none means no picture is ever fetched.
    void setHttp(platform::services::Http* http) { http_ = http; }
    platform::services::Http* http() const { return http_; }
    // What turns the downloaded bytes into pixels: the app's picture decoder.
    void setDecoder(const platform::assets::ImageDecoder* decoder) { decoder_ = decoder; }
    const platform::assets::ImageDecoder* decoder() const { return decoder_; }

    bool hasCachedImage(const std::string& userId) const;
    ProfilePicturePtr getImage(const std::string& userId) const;
    void addToCache(const std::string& userId, ProfilePicturePtr picture);
    void addToLoadingQueue(const std::shared_ptr<FBImageLoader>& loader);
    bool hasQueuedLoaders(const FBImageLoader& loader) const;
    // Gives every loader waiting for the user its own picture over `pixels`, in the order they
    // came, and empties the list; true when at least one was served.
    bool emptyLoaderQueue(const std::string& userId, const std::shared_ptr<const platform::display::Bitmap>& pixels);
    // Forgets the user's waiting loaders after a failed download, so a later request tries again.
    void dropLoaderQueue(const std::string& userId);

    std::size_t size() const { return cache_.size(); }
    void reset();  // for tests

private:
    ImageCache() = default;

    platform::services::Http* http_ = nullptr;
    const platform::assets::ImageDecoder* decoder_ = nullptr;
    std::map<std::string, ProfilePicturePtr> cache_;
    std::deque<std::string> order_;
    std::map<std::string, std::vector<std::weak_ptr<FBImageLoader>>> waiting_;
};

}  // namespace okey
