#include "views/networklost/VNetworkLost.h"

#include "app/Root.h"
#include "constants/AppConstants.h"
#include "constants/Constants.h"
#include "platform/assets/AssetManager.h"
#include "platform/core/Runtime.h"
#include "platform/display/DelayedCall.h"
#include "platform/display/Image.h"
#include "platform/display/Juggler.h"
#include "platform/display/MovieClip.h"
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

void VNetworkLost::build() {
    built_ = true;
    darkener_ = UIUtils::createDarkener();
    darkener_->name = "networkLostDarkener";
    darkener_->alpha = 0.5f;
    addChild(darkener_);

    group_ = std::make_shared<platform::display::Sprite>();
    group_->name = "networkLostGroup";
    addChild(group_);
    const float cx = Constants::STAGE_WIDTH / 2.f, cy = Constants::STAGE_HEIGHT / 2.f;

    icon_ = UIUtils::createImage("network_restored", 0, 0);
    icon_->name = "networkRestoredIcon";
    icon_->setPosition(cx - icon_->width() / 2, cy - du(40) - icon_->height());
    group_->addChild(icon_);

    std::vector<platform::display::TexturePtr> frames;
    if (Root::assets) frames = Root::assets->getTextures("network_anim");
    if (frames.empty()) frames.push_back(UIUtils::texture("network_anim"));
    anim_ = std::make_shared<platform::display::MovieClip>(frames, 4.f);
    anim_->name = "networkAnim";
    anim_->setPosition(cx - anim_->width() / 2, cy - du(40) - anim_->height());
    group_->addChild(anim_);

    panel_ = UIUtils::createBlackThinPanel();
    panel_->setSize(du(500), du(100));
    panel_->setPosition(cx - du(250), cy);
    group_->addChild(panel_);
    text_ = UIUtils::createTextField(480, 80, 0, 0, 24, 0xFFFFFF);
    text_->name = "networkLostText";
    text_->setVAlign(platform::display::VAlign::Center);
    text_->setPosition(cx - du(240), cy + du(10));
    group_->addChild(text_);
    groupY_ = 0;
    hiddenY_ = Constants::STAGE_HEIGHT;  // below the screen
}

void VNetworkLost::slide(float toY, std::function<void()> done) {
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

void VNetworkLost::onRegister() {
    if (!built_) build();
    restored_ = false;
    text_->setText(PROBLEM_TEXT);
    icon_->visible = false;
    anim_->visible = true;
    anim_->stop();
    group_->y = hiddenY_;
    slide(groupY_, [this] {
        anim_->play();
        if (auto* j = juggler()) j->add(anim_);
    });
}

void VNetworkLost::networkLost() {
    if (!restored_) text_->setText(LOST_TEXT);
}

void VNetworkLost::networkRestored() {
    if (restored_ || !built_) return;
    restored_ = true;
    text_->setText(RESTORED_TEXT);
    icon_->visible = true;
    anim_->visible = false;
    anim_->stop();
    auto* j = juggler();
    if (!j) {
        ViewManager::instance().closeView(key());
        return;
    }
    j->remove(*anim_);
    close_ = j->delayCall([this] { slide(hiddenY_, [this] { ViewManager::instance().closeView(key()); }); },
                          CLOSE_DELAY);
}

void VNetworkLost::onRemove() {
    if (auto* j = juggler()) {
        if (slide_) j->remove(*slide_);
        if (close_) j->remove(*close_);
        if (anim_) j->remove(*anim_);
    }
    slide_.reset();
    close_.reset();
    if (anim_) anim_->stop();
}

std::string VNetworkLost::text() const { return text_ ? text_->text() : std::string(); }

}  // namespace okey
