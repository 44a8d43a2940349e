/*
 * Provides a restartable repeating call and a picture holder that loads a profile picture by uid.
 * Showing a uid empties the holder, starts a loader and waits for its completion signal; the
 * arriving bitmap becomes an image inside the frame. With a mask texture the frame is the masked
 * container, otherwise a plain sprite, so pictures are added the same way in both cases.
 */
#include "views/roomlist/LobbyScreen.h"

#include "constants/AppConstants.h"
#include "platform/display/DelayedCall.h"
#include "platform/display/Image.h"
#include "platform/display/Juggler.h"
#include "platform/display/Stage.h"
#include "ui/components/PixelMaskDisplayObject.h"
#include "utils/FBImageLoader.h"
#include "utils/ScreenUtils.h"
#include "utils/UIUtils.h"

namespace okey::lobby {

// Stops first, so a second start replaces the running call instead of adding one. Without a
// juggler nothing is scheduled and running() stays false.
void RefreshTimer::start(std::function<void()> tick, double seconds) {
    stop();
    auto* j = juggler();
    if (!j) return;
    call_ = j->repeatCall(std::move(tick), seconds, 0);
}

void RefreshTimer::stop() {
    if (!call_) return;
    if (auto* j = juggler()) j->remove(*call_);
    call_.reset();
}

PictureHolder::PictureHolder(double size, const std::string& maskTexture) : size_(du(size)) {
    touchable = false;
    if (!maskTexture.empty()) {
        masked_ = std::make_shared<PixelMaskDisplayObject>(-1, false);
        mask_ = std::make_shared<platform::display::Image>(UIUtils::texture(maskTexture));
        mask_->setWidth(size_);
        mask_->setHeight(size_);
        masked_->setMask(mask_);
        frame_ = masked_;
    } else {
        frame_ = std::make_shared<platform::display::Sprite>();
    }
    addChild(frame_);
}

void PictureHolder::clear() {
    // Disconnected before the loader is let go, so a load still under way can no longer reach this
    // holder.
    loaded_.disconnect();
    loader_.reset();
    uid_.clear();
    if (picture_) {
        picture_->removeFromParent();
        picture_.reset();
        if (masked_) masked_->setMask(mask_);
    }
}

bool PictureHolder::hasPicture() const { return picture_ != nullptr; }

void PictureHolder::show(const std::string& uid) {
    clear();
    uid_ = uid;
    if (uid.empty()) return;
    auto loader = std::make_shared<FBImageLoader>(uid, FBImageLoader::SMALL);
    loader_ = loader;
    // The handler is stored in the loader's own signal; a shared pointer in it would make the
    // loader keep itself alive.
    std::weak_ptr<FBImageLoader> weak = loader;
    loaded_ = loader->complete.connect([this, weak] {
        if (auto l = weak.lock()) pictureArrived(l);
    });
    loader->load();  // a cached picture arrives in here
}

void PictureHolder::pictureArrived(const std::shared_ptr<FBImageLoader>& loader) {
    loaded_.disconnect();
    if (loader->userId() != uid_) return;  // a late picture of an earlier record
    const auto& bitmap = loader->bitmap();
    // A load that brings no pixels leaves the holder empty, so hasPicture() stays false and a
    // caller can try again.
    if (!bitmap || !bitmap->pixels) return;
    auto texture = platform::display::Texture::fromBitmap(*bitmap->pixels, 1.f, "picture_" + uid_);
    if (!texture) return;
    if (picture_) picture_->removeFromParent();
    picture_ = std::make_shared<platform::display::Image>(texture);
    picture_->setWidth(size_);
    picture_->setHeight(size_);
    picture_->touchable = false;
    picture_->name = "picture";
    frame_->addChild(picture_);
    // The masked picture is drawn once per mask setting: setting it again redraws the new face.
    if (masked_) masked_->setMask(mask_);
}

}  // namespace okey::lobby
