#include "views/reconnect/VReconnect.h"

#include "constants/AppConstants.h"
#include "constants/ViewKeys.h"
#include "platform/core/Runtime.h"
#include "platform/display/DelayedCall.h"
#include "platform/display/Juggler.h"
#include "platform/display/Quad.h"
#include "platform/display/Scale3Image.h"
#include "platform/display/TextField.h"
#include "platform/display/Tween.h"
#include "utils/UIUtils.h"
#include "utils/ViewManager.h"

namespace okey {

using platform::display::Ease;
using platform::display::TweenProperty;

namespace {
float du(float designUnits) { return designUnits / static_cast<float>(AppConstants::SCALE_FACTOR); }
platform::display::Juggler* juggler() {
    auto* rt = platform::core::Runtime::current();
    return rt ? &rt->juggler() : nullptr;
}
}  // namespace

void VReconnect::build() {
    built_ = true;
    darkener_ = UIUtils::createDarkener();
    darkener_->name = "reconnectDarkener";
    darkener_->alpha = 0.3f;
    addChild(darkener_);

    group_ = std::make_shared<platform::display::Sprite>();
    group_->name = "reconnectGroup";
    addChild(group_);
    panel_ = UIUtils::createBlackThinPanel();
    panel_->setSize(du(460), du(80));
    group_->addChild(panel_);
    text_ = UIUtils::createTextField(440, 70, 10, 5, 24, 0xFFFFFF);
    text_->name = "reconnectText";
    text_->setHAlign(platform::display::HAlign::Left);
    group_->addChild(text_);
    UIUtils::positionBottomLeft(*group_, 20, 20);
    groupY_ = group_->y;
}

void VReconnect::slide(float toY, std::function<void()> done) {
    auto* j = juggler();
    if (!j) {
        group_->y = toY;
        if (done) done();
        return;
    }
    if (slide_) j->remove(*slide_);
    slide_ = std::make_shared<platform::display::Tween>(group_, SLIDE_TIME, Ease::EaseIn);
    slide_->animate(TweenProperty::Y, toY);
    slide_->onComplete = std::move(done);
    j->add(slide_);
}

void VReconnect::onRegister() {
    if (!built_) build();
    restored_ = false;
    text_->setText(PROBLEM_TEXT);
    group_->y = groupY_ + du(90);
    slide(groupY_, {});
}

void VReconnect::retrying(int /*reconnectAttempt*/) {
    if (!restored_) text_->setText(RETRYING_TEXT);
}

void VReconnect::networkLost() {
    if (!restored_) text_->setText(LOST_TEXT);
}

void VReconnect::networkRestored() {
    if (restored_ || !built_) return;
    restored_ = true;
    text_->setText(RESTORED_TEXT);
    auto* j = juggler();
    if (!j) {
        ViewManager::instance().closeView(key());
        return;
    }
    close_ = j->delayCall(
        [this] { slide(groupY_ + du(90), [this] { ViewManager::instance().closeView(key()); }); }, CLOSE_DELAY);
}

void VReconnect::onRemove() {
    if (auto* j = juggler()) {
        if (slide_) j->remove(*slide_);
        if (close_) j->remove(*close_);
    }
    slide_.reset();
    close_.reset();
    if (group_) group_->y = groupY_;
}

std::string VReconnect::text() const { return text_ ? text_->text() : std::string(); }

}  // namespace okey
