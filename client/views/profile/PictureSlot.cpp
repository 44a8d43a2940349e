/*
 * Fetches one picture at a time by uid and shows it at the slot's fixed size. load remembers the
 * current loader, and arrived takes a result from that loader alone. One Image is kept for all
 * pictures, so a picture counts as shown when the Image is a child of the slot, not when it merely
 * exists.
 */
#include "views/profile/PictureSlot.h"

#include "platform/display/Image.h"
#include "utils/FBImageLoader.h"

namespace okey {

PictureSlot::PictureSlot(float size) : size_(size) { touchable = false; }

bool PictureSlot::hasPicture() const { return image_ && image_->parent() == this; }

void PictureSlot::load(const std::string& uid, bool keepOld) {
    // After a fetch that brought no picture, the same uid is tried again.
    if (uid == uid_ && (loader_ || hasPicture())) return;
    completed_.disconnect();
    loader_.reset();
    uid_ = uid;
    if (!keepOld && image_) image_->removeFromParent();
    // With keepOld and an empty uid the former picture stays.
    if (uid.empty()) return;
    auto loader = std::make_shared<FBImageLoader>(uid);
    loader_ = loader;
    // A weak hold: the slot owns the loader, the loader's signal must not own the slot's pointer.
    std::weak_ptr<FBImageLoader> weak = loader;
    completed_ = loader->complete.connect([this, weak] {
        if (auto l = weak.lock()) arrived(l);
    });
    // Started after connecting, so a completion raised inside load is heard too.
    loader->load();
}

void PictureSlot::arrived(const std::shared_ptr<FBImageLoader>& loader) {
    if (loader != loader_) return;  // an earlier request, overtaken
    const auto& picture = loader->bitmap();
    // The caller's own pointer keeps the loader, and with it the bitmap referred to above, alive
    // past this reset.
    loader_.reset();
    if (!picture || !picture->pixels || picture->pixels->empty()) {
        if (image_) image_->removeFromParent();
        return;
    }
    auto texture = platform::display::Texture::fromBitmap(*picture->pixels, 1.f, "picture_" + uid_);
    if (!image_) image_ = std::make_shared<platform::display::Image>(texture);
    else image_->setTexture(texture);
    image_->name = "picture";
    image_->touchable = false;
    image_->setWidth(size_);
    image_->setHeight(size_);
    if (image_->parent() != this) addChild(image_);
    changed.emit();
}

void PictureSlot::clear() {
    completed_.disconnect();
    loader_.reset();
    uid_.clear();
    if (hasPicture()) {
        image_->removeFromParent();
        changed.emit();
    }
}

}  // namespace okey
