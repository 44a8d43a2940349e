#pragma once
// One profile picture by Facebook user id from the graph service. Square pictures go through the
// shared cache: cached ones complete inside load(), and overlapping requests share one download.
// Made through std::make_shared, since the download holds it only weakly.
#include <memory>
#include <string>

#include "platform/core/Signal.h"
#include "platform/display/Texture.h"
#include "utils/log/RLogger.h"

namespace okey {

// A decoded picture; several of them may share one set of pixels.
struct ProfilePicture {
    std::shared_ptr<const platform::display::Bitmap> pixels;
};
using ProfilePicturePtr = std::shared_ptr<ProfilePicture>;

class FBImageLoader : public std::enable_shared_from_this<FBImageLoader> {
public:
    static constexpr int SMALL = 0;  // "square", the only form the screens ask for
    static constexpr int LARGE = 1;
    static constexpr int NORMAL = 2;
    static constexpr const char* DEFAULT_GRAPH_HOST = "https://graph.facebook.com";

    explicit FBImageLoader(std::string userId, int type = SMALL);

    // Add the listener of `complete` first: a cached picture completes before this returns.
    void load();
    // The cache hands a waiting loader its picture.
    void pictureLoaded(ProfilePicturePtr picture);

    const std::string& userId() const { return userId_; }
    int type() const { return type_; }
    const std::string& url() const { return url_; }
    const ProfilePicturePtr& bitmap() const { return bitmap_; }

    // Raised once per load, when bitmap() is ready.
    platform::core::Signal<> complete;

    // The picture address: the graph host from the settings, the id percent-encoded into the path.
    static std::string pictureUrl(const std::string& userId, int type);

private:
    void download();

    static inline const RLogger logger{"FBImageLoader"};
    std::string userId_;
    int type_;
    std::string url_;
    ProfilePicturePtr bitmap_;
};

}  // namespace okey
