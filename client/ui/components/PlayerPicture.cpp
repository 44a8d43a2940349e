/*
 * Fetches a face for a uid and swaps it with the silhouette. show() starts a loader, arrived()
 * turns its pixels into a texture, and showPicture() changes the children, renews the mask and
 * raises `changed`. loader_ and completed_ stand for the fetch under way and are dropped together;
 * uid_ stays after an arrival, so a repeated request can be recognised.
 */
#include "ui/components/PlayerPicture.h"

#include "platform/display/Image.h"
#include "ui/components/PixelMaskDisplayObject.h"
#include "utils/FBImageLoader.h"
#include "utils/UIUtils.h"

namespace okey {

namespace {
std::shared_ptr<platform::display::Image> sizedImage(const char* texture, float size, const char* name) {
    auto image = std::make_shared<platform::display::Image>(UIUtils::texture(texture));
    image->setWidth(size);
    image->setHeight(size);
    image->touchable = false;
    image->name = name;
    return image;
}
}  // namespace

PlayerPicture::PlayerPicture(float size, Shape shape) : size_(size), shape_(shape) {
    touchable = false;
    if (shape == Shape::Round) {
        masked_ = std::make_shared<PixelMaskDisplayObject>(-1, false);
        mask_ = sizedImage(ROUND_MASK_TEXTURE, size, "pictureMask");
        content_ = masked_;
    } else {
        content_ = std::make_shared<platform::display::Sprite>();
    }
    content_->touchable = false;
    placeholder_ = sizedImage(PLACEHOLDER_TEXTURE, size, "picturePlaceholder");
    content_->addChild(placeholder_);
    addChild(content_);
    if (masked_) masked_->setMask(mask_);
}

PlayerPicture::~PlayerPicture() = default;

// The image is kept for reuse after it is taken down, so its place under content_ tells whether it
// shows, not the pointer alone.
bool PlayerPicture::hasPicture() const { return picture_ && picture_->parent() == content_.get(); }

bool PlayerPicture::showsPlaceholder() const { return placeholder_->visible && !hasPicture(); }

void PlayerPicture::setPlaceholderShown(bool on) {
    if (on == placeholderOn_) return;
    placeholderOn_ = on;
    showPicture(hasPicture());
}

void PlayerPicture::show(const std::string& uid) {
    if (uid.empty()) {
        clear();
        return;
    }
    // A uid whose fetch ended without a picture has neither a loader nor a face, so asking for it
    // again starts a new fetch.
    if (uid == uid_ && (loader_ || hasPicture())) return;
    completed_.disconnect();
    loader_.reset();
    uid_ = uid;
    showPicture(false);
    auto loader = std::make_shared<FBImageLoader>(uid, FBImageLoader::SMALL);
    // Set before load(), because arrived() compares against loader_ and may run before load()
    // returns.
    loader_ = loader;
    // A weak hold: the picture owns the loader, the loader's signal must not own it back.
    std::weak_ptr<FBImageLoader> weak = loader;
    completed_ = loader->complete.connect([this, weak] {
        if (auto l = weak.lock()) arrived(l);
    });
    loader->load();  // a cached picture arrives in here
}

void PlayerPicture::arrived(const std::shared_ptr<FBImageLoader>& loader) {
    if (loader != loader_ || loader->userId() != uid_) return;  // an earlier request, overtaken
    completed_.disconnect();
    // The caller's own shared pointer keeps the loader alive past this, so its bitmap can still be
    // read.
    loader_.reset();
    const auto& picture = loader->bitmap();
    auto texture = picture && picture->pixels && !picture->pixels->empty()
                       ? platform::display::Texture::fromBitmap(*picture->pixels, 1.f, "picture_" + uid_)
                       : nullptr;
    if (!texture) return;  // the placeholder stays
    if (!picture_) {
        picture_ = std::make_shared<platform::display::Image>(texture);
        picture_->name = "picture";
        picture_->touchable = false;
    } else {
        picture_->setTexture(texture);
    }
    picture_->setWidth(size_);
    picture_->setHeight(size_);
    showPicture(true);
}

void PlayerPicture::clear() {
    completed_.disconnect();
    loader_.reset();
    uid_.clear();
    showPicture(false);
}

// Turning it on needs picture_ to exist: arrived() makes it first, and setPlaceholderShown()
// passes true only when it already shows.
void PlayerPicture::showPicture(bool on) {
    const bool had = hasPicture();
    if (on && !had) content_->addChild(picture_);
    if (!on && had) picture_->removeFromParent();
    placeholder_->visible = !on && placeholderOn_;
    // The circle is cut once per mask setting: a new face needs a new cut.
    if (masked_) masked_->setMask(mask_);
    // show() on an empty place has `on` and `had` both false and raises nothing; the picture's
    // arrival then raises it once.
    if (on || had) changed.emit();
}

}  // namespace okey
