/*
 * Shows connection trouble in a group that slides up from below the screen and slides away once
 * the network is back. onRegister() resets the text and the signs for each opening;
 * networkRestored() swaps the animation for the icon and schedules the close. restored_ links the
 * two: it limits the restored step to one run per opening and keeps a later loss report from
 * changing the text.
 */
#include "views/networklost/VNetworkLost.h"

#include "constants/Constants.h"
#include "platform/assets/AssetManager.h"
#include "platform/display/DelayedCall.h"
#include "platform/display/Image.h"
#include "platform/display/Juggler.h"
#include "platform/display/Quad.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Scale3Image.h"
#include "platform/display/TextField.h"
#include "utils/ScreenUtils.h"
#include "utils/UIUtils.h"
#include "utils/ViewManager.h"

namespace okey {

void VNetworkLost::build() {
    buildOverlay("networkLostDarkener", "networkLostGroup");
    darkener_->alpha = 0.5f;
    const float cx = Constants::STAGE_WIDTH / 2.f, cy = Constants::STAGE_HEIGHT / 2.f;

    icon_ = UIUtils::createImage("network_restored", 0, 0);
    icon_->name = "networkRestoredIcon";
    // The icon and the animation both end du(40) above the centre, so swapping them does not shift
    // the picture's foot.
    icon_->setPosition(cx - icon_->width() / 2, cy - du(40) - icon_->height());
    group_->addChild(icon_);

    std::vector<platform::display::TexturePtr> frames;
    if (appAssets) frames = appAssets->getTextures("network_anim");
    anim_ = makeWaitingSign(std::move(frames), "network_anim", 4.f, "networkAnim");
    anim_->setPosition(cx - anim_->width() / 2, cy - du(40) - anim_->height());
    group_->addChild(anim_);

    addTextPanel(500, 100, 480, 80, 0, 0, "networkLostText");
    panel_->setPosition(cx - du(250), cy);
    text_->setVAlign(platform::display::VAlign::Center);
    text_->setPosition(cx - du(240), cy + du(10));
    groupY_ = 0;
    hiddenY_ = Constants::STAGE_HEIGHT;  // below the screen
}

void VNetworkLost::onRegister() {
    if (!built_) build();
    restored_ = false;
    text_->setText(PROBLEM_TEXT);
    icon_->visible = false;
    anim_->visible = true;
    anim_->stop();
    group_->y = hiddenY_;
    // The animation starts only when the slide has ended; until then it stands stopped.
    slideGroup(groupY_, SLIDE_TIME, [this] {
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
    // With no juggler nothing could time the delay or the slide, so the view closes at once.
    if (!j) {
        ViewManager::instance().closeView(key());
        return;
    }
    j->remove(*anim_);
    // The close comes about 2.3 s after the network's return: CLOSE_DELAY of 2 s, then the 0.3 s
    // slide, whose end closes the view.
    close_ =
        j->delayCall([this] { slideGroup(hiddenY_, SLIDE_TIME, [this] { ViewManager::instance().closeView(key()); }); },
                     CLOSE_DELAY);
}

void VNetworkLost::onRemove() {
    stopMotion();
    // anim_ is still null if the view was never built.
    if (auto* j = juggler(); j && anim_) j->remove(*anim_);
    if (anim_) anim_->stop();
}

}  // namespace okey
