/*
 * Fetches a user's picture over HTTP, decodes it and announces it through `complete`. A square
 * request first tries the cache, then joins the user's waiting list, and only the first in that
 * list downloads; the reply fills the cache and serves the whole list. Large and normal requests
 * skip both and serve just their own loader. A failure is logged and `complete` is not raised, so
 * listeners get no word of it.
 */
#include "utils/FBImageLoader.h"

#include <cstdint>
#include <span>

#include "constants/AppConstants.h"
#include "platform/assets/ImageDecoder.h"
#include "platform/services/Http.h"
#include "utils/ImageCache.h"

namespace okey {

namespace {

// The id goes into the path: anything but the unreserved characters is percent-encoded, so an
// id from the server can never reach another path or query.
std::string encodePathSegment(const std::string& s) {
    // Each escaped byte becomes two digits, high half first: "/" is 0x2F and gives "%2F". The cast
    // to unsigned keeps bytes from 0x80 up from becoming negative indexes into this table.
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string out;
    for (const char ch : s) {
        const auto c = static_cast<unsigned char>(ch);
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                           c == '_' || c == '.' || c == '~';
        if (plain) out += ch;
        else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 0xF];
        }
    }
    // "." and ".." are path steps even when every character is plain.
    if (out == ".") return "%2E";
    if (out == "..") return "%2E%2E";
    return out;
}

const char* typeName(int type) {
    switch (type) {
        case FBImageLoader::LARGE: return "large";
        case FBImageLoader::NORMAL: return "normal";
        default: return "square";
    }
}

}  // namespace

std::string FBImageLoader::pictureUrl(const std::string& userId, int type) {
    // Slashes at the end of the configured host are cut, since the join below adds its own.
    std::string host = AppConstants::setting("graph_host", DEFAULT_GRAPH_HOST);
    while (!host.empty() && host.back() == '/') host.pop_back();
    return host + "/" + encodePathSegment(userId) + "/picture?type=" + typeName(type);
}

// An unknown type falls back to SMALL. url_ is built from the members, as the userId parameter has
// been moved from by then; this relies on userId_ and type_ being declared before url_.
FBImageLoader::FBImageLoader(std::string userId, int type)
    : userId_(std::move(userId)),
      type_(type == LARGE || type == NORMAL ? type : SMALL),
      url_(pictureUrl(userId_, type_)) {}

void FBImageLoader::load() {
    // The cache and the waiting list are keyed by user id alone, so a picture of another size
    // stored there would be handed out as the square one.
    if (type_ != SMALL) {
        download();
        return;
    }
    auto& cache = ImageCache::instance();
    if (auto cached = cache.getImage(userId_)) {
        bitmap_ = std::make_shared<ProfilePicture>(ProfilePicture{cached->pixels});
        complete.emit();
        return;
    }
    // Asked before this loader joins the list; afterwards it would find itself waiting and nobody
    // would start the download.
    const bool downloader = !cache.hasQueuedLoaders(*this);
    cache.addToLoadingQueue(shared_from_this());
    if (downloader) download();
}

void FBImageLoader::pictureLoaded(ProfilePicturePtr picture) {
    // Set before the signal, so listeners can read bitmap() at once.
    bitmap_ = std::move(picture);
    complete.emit();
}

void FBImageLoader::download() {
    auto* http = ImageCache::instance().http();
    if (!http) {
        RLogger::trace("No web service for the picture of " + userId_);
        // A list left behind would make later loaders wait for a download that never started.
        if (type_ == SMALL) ImageCache::instance().dropLoaderQueue(userId_);
        return;
    }
    // The square result belongs to every waiting loader, so it does not need this one alive.
    std::weak_ptr<FBImageLoader> self = weak_from_this();
    // The callback holds copies of what it needs, so it can finish for the other waiting loaders
    // after this one is gone.
    const std::string userId = userId_;
    const bool square = type_ == SMALL;
    http->get(url_, platform::services::HttpKind::Image,
              [self, userId, square](const platform::services::HttpResponse& r) {
                  std::optional<platform::display::Bitmap> decoded;
                  std::string error = r.error;
                  if (r.ok()) {
                      if (const auto* decoder = ImageCache::instance().decoder())
                          decoded = decoder->decode(
                              std::span(reinterpret_cast<const std::uint8_t*>(r.body.data()), r.body.size()), &error);
                      else error = "no picture decoder";
                  }
                  if (!decoded) {
                      RLogger::trace("Picture of " + userId + " not loaded: " + error);
                      if (square) ImageCache::instance().dropLoaderQueue(userId);
                      return;
                  }
                  // The pixels are moved once into a shared constant bitmap; every picture made
                  // from this reply points to it.
                  auto pixels = std::make_shared<const platform::display::Bitmap>(std::move(*decoded));
                  if (!square) {
                      if (auto loader = self.lock())
                          loader->pictureLoaded(std::make_shared<ProfilePicture>(ProfilePicture{pixels}));
                      return;
                  }
                  auto& cache = ImageCache::instance();
                  // Cached before the list is served, so a listener that loads the same user again
                  // finds the picture instead of downloading it.
                  cache.addToCache(userId, std::make_shared<ProfilePicture>(ProfilePicture{pixels}));
                  cache.emptyLoaderQueue(userId, pixels);
              });
}

}  // namespace okey
