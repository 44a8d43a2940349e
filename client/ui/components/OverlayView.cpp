/*
 * Builds a veil with a content group above it and moves that group with tweens on the juggler.
 * buildOverlay has to come first, since both the text panel and the slide use the group it
 * creates. slideGroup and stopMotion share slide_, so at most one slide is kept at a time.
 */
#include "ui/components/OverlayView.h"

#include "constants/AppConstants.h"
#include "platform/core/Runtime.h"
#include "platform/display/DelayedCall.h"
#include "platform/display/Juggler.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Quad.h"
#include "platform/display/Scale3Image.h"
#include "platform/display/TextField.h"
#include "platform/display/Tween.h"
#include "utils/UIUtils.h"

namespace okey {

void OverlayView::buildOverlay(const std::string& darkenerName, const std::string& groupName) {
    built_ = true;
    darkener_ = UIUtils::createDarkener();
    darkener_->name = darkenerName;
    // The veil is added before the group so that it lies beneath the content.
    addChild(darkener_);
    group_ = std::make_shared<platform::display::Sprite>();
    group_->name = groupName;
    addChild(group_);
}

void OverlayView::addTextPanel(float width, float height, float textWidth, float textHeight, float textX, float textY,
                               const std::string& textName) {
    panel_ = UIUtils::createBlackThinPanel();
    panel_->setSize(du(width), du(height));
    group_->addChild(panel_);
    text_ = UIUtils::createTextField(textWidth, textHeight, textX, textY, 24, 0xFFFFFF);
    text_->name = textName;
    group_->addChild(text_);
}

std::shared_ptr<platform::display::MovieClip> OverlayView::makeWaitingSign(
    std::vector<platform::display::TexturePtr> frames, const std::string& fallback, float fps,
    const std::string& name) {
    // frames is a by-value copy, so the fallback goes into this clip only and the caller's list
    // stays empty.
    if (frames.empty()) frames.push_back(UIUtils::texture(fallback));
    auto sign = std::make_shared<platform::display::MovieClip>(frames, fps);
    sign->name = name;
    return sign;
}

// Without a juggler the group jumps to toY and done runs before this returns, so callers must be
// ready for it inside the call.
void OverlayView::slideGroup(float toY, double seconds, std::function<void()> done) {
    auto* j = juggler();
    if (!j) {
        group_->y = toY;
        if (done) done();
        return;
    }
    // An earlier slide comes off first, or two tweens would both write the group's y.
    if (slide_) j->remove(*slide_);
    slide_ = std::make_shared<platform::display::Tween>(group_, seconds, platform::display::Ease::EaseIn);
    slide_->animate(platform::display::TweenProperty::Y, toY);
    slide_->onComplete = std::move(done);
    j->add(slide_);
}

void OverlayView::stopMotion() {
    if (auto* j = juggler()) {
        if (slide_) j->remove(*slide_);
        if (close_) j->remove(*close_);
    }
    // The handles are dropped even without a juggler, so a later slideGroup has no old tween to
    // remove.
    slide_.reset();
    close_.reset();
}

std::string OverlayView::text() const { return text_ ? text_->text() : std::string(); }

}  // namespace okey
