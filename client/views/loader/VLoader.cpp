/*
 * Shows a waiting sign in two chained fades, first the darkener and then the group with panel,
 * animation and message. hide() fades the whole view out and then closes it. All fades share one
 * tween, and showing_ and hidePending_ keep a hide from cutting the opening short.
 */
#include "views/loader/VLoader.h"

#include "constants/Constants.h"
#include "objects/LoaderParams.h"
#include "platform/display/Juggler.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Quad.h"
#include "platform/display/Scale9Image.h"
#include "platform/display/TextField.h"
#include "platform/display/Tween.h"
#include "utils/StoredTextures.h"
#include "utils/UIUtils.h"
#include "utils/ViewManager.h"

namespace okey {

using platform::display::Ease;
using platform::display::TweenProperty;

void VLoader::build() {
    buildOverlay("loaderDarkener", "loaderBox");
    const float cx = Constants::STAGE_WIDTH / 2.f, cy = Constants::STAGE_HEIGHT / 2.f;
    // The panel spans cy - 90 to cy + 30, so its middle is cy - 30, where the animation is centred
    // too. The message starts 10 below it, at cy + 40.
    loaderPanel_ = UIUtils::createDarkPanel(120, 120);
    loaderPanel_->setPosition(cx - du(60), cy - du(90));
    group_->addChild(loaderPanel_);
    loader_ = makeWaitingSign(StoredTextures::LOADER, "appleloader", 23.f, "loaderAnim");
    loader_->setPosition(cx - loader_->width() / 2, cy - du(30) - loader_->height() / 2);
    group_->addChild(loader_);
    text_ = UIUtils::createTextFieldThin(600, 50, 0, 0, 28, 0xFFFFFF);
    text_->name = "loaderMessage";
    text_->setPosition(cx - du(300), cy + du(40));
    group_->addChild(text_);
}

void VLoader::fade(const std::shared_ptr<platform::display::Node>& target, float to, double seconds, double delay,
                   std::function<void()> done) {
    auto* j = juggler();
    // Without a juggler nothing would advance a tween, so the end value is set at once and done
    // still runs, which keeps chained steps going.
    if (!j) {
        target->alpha = to;
        if (done) done();
        return;
    }
    if (!tween_) tween_ = std::make_shared<platform::display::Tween>(target, seconds, Ease::Linear);
    // A fade still running is replaced and its done never runs. Opening again during a hide
    // therefore also cancels the pending close.
    j->remove(*tween_);
    tween_->reset(target, seconds, Ease::Linear);
    tween_->delay = delay;
    tween_->animate(TweenProperty::Alpha, to);
    tween_->onComplete = std::move(done);
    j->add(tween_);
}

void VLoader::onRegister(const std::string& message) {
    if (!built_) build();
    text_->setText(message);
    loader_->setCurrentFrame(0);
    // hide() leaves the whole view at alpha 0, so a reused loader would stay invisible without
    // this.
    alpha = 1;
    showing_ = true;
    hidePending_ = false;
    loader_->stop();
    group_->visible = false;
    darkener_->alpha = 0;
    darkener_->visible = true;
    fade(darkener_, DARKEN_ALPHA, DARKEN_TIME, 0, [this] {
        group_->alpha = 0;
        group_->visible = true;
        loader_->play();
        if (auto* j = juggler()) j->add(loader_);
        fade(group_, 1, SHOW_TIME, 0, [this] {
            showing_ = false;
            // Carries out a hide that was asked for during the opening, now that showing_ is false
            // and hide() can proceed.
            if (hidePending_) hide();
        });
    });
}

void VLoader::hide() {
    if (showing_) {
        // Only noted here; the end of the opening calls hide() again.
        hidePending_ = true;
        return;
    }
    hidePending_ = false;
    fade(ptr(), 0, HIDE_TIME, HIDE_PAUSE, [this] { ViewManager::instance().closeView(key()); });
}

void VLoader::update() {
    // text_ is null until build() has run.
    if (const auto* p = paramsAs<LoaderParams>(); p && text_) text_->setText(p->message);
}

void VLoader::onRemove() {
    // Removing the tween also stops a delayed hide from closing the view later, after it may have
    // been opened again.
    if (auto* j = juggler()) {
        if (tween_) j->remove(*tween_);
        if (loader_) j->remove(*loader_);
    }
    if (loader_) loader_->stop();
    alpha = 1;
    showing_ = hidePending_ = false;
}

std::string VLoader::message() const { return text(); }

}  // namespace okey
