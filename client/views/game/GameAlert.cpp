/*
 * Shows a message by chaining three steps on the juggler: a fade in, a timed hold and a fade out
 * that ends by hiding the sprite. Each step starts the next from its own callback, so removing the
 * pending one breaks the chain. show() relies on this to start over while an earlier message is
 * still up.
 */
#include "views/game/GameAlert.h"

#include "constants/AppConstants.h"
#include "constants/Constants.h"
#include "constants/MyFonts.h"
#include "platform/display/DelayedCall.h"
#include "platform/display/Image.h"
#include "platform/display/Juggler.h"
#include "platform/display/TextField.h"
#include "platform/display/Tween.h"
#include "utils/ScreenUtils.h"
#include "utils/UIUtils.h"

namespace okey {

namespace display = platform::display;

GameAlert::GameAlert() {
    name = "gameAlert";
    touchable = false;
    visible = false;
    build();
    // The target check limits this to the alert's own removal; events aimed at another object
    // leave the text alone.
    removed_ = connect(display::events::RemovedFromStage, [this](platform::core::DispatchEvent& e) {
        if (e.target() == this) text_->setText({});
    });
}

// The callbacks capture a bare this, so no step may stay with the juggler once the alert is gone.
GameAlert::~GameAlert() { stopMotion(); }

void GameAlert::build() {
    background_ = UIUtils::createImage("ingame_notif", 0, 0);
    background_->name = "gameAlertBg";
    addChild(background_);
    const float w = background_->width(), h = background_->height();
    // A long refusal breaks onto a second line before it shrinks.
    text_ = std::make_shared<display::TextField>(w - du(32), h, "", MyFonts::LATO_BLACK, du(20),
                                                 display::Color::rgb(0xFFFFFF));
    text_->name = "gameAlertText";
    text_->x = du(16);
    text_->touchable = false;
    text_->setAutoScale(true);
    text_->setWordWrap(true);
    addChild(text_);
    x = (Constants::STAGE_WIDTH - w) / 2;
    y = du(DESIGN_Y);
}

void GameAlert::stopMotion() {
    auto* j = juggler();
    if (!j) return;
    if (hold_) j->remove(*hold_);
    if (fadeOut_) j->remove(*fadeOut_);
    if (fadeIn_) j->remove(*fadeIn_);
}

void GameAlert::show(const std::string& message) {
    stopMotion();
    text_->setText(message);
    alpha = 0;
    visible = true;
    auto* j = juggler();
    // Without a juggler nothing would raise alpha from 0, so the message appears at full strength
    // and no hiding is scheduled.
    if (!j) {
        alpha = 1;
        return;
    }
    if (!fadeIn_) fadeIn_ = std::make_shared<display::Tween>(ptr(), FADE_TIME);
    // The tween is reused from message to message, so its goal and callback are set again after
    // the reset.
    fadeIn_->reset(ptr(), FADE_TIME);
    fadeIn_->fadeTo(1);
    fadeIn_->onComplete = [this] {
        auto* jj = juggler();
        if (!jj) return;
        // The hold starts only once the fade in is done, so a message is up for 0.3 + 3 + 0.3 =
        // 3.6 s in all.
        hold_ = jj->delayCall(
            [this] {
                auto* k = juggler();
                if (!k) return;
                if (!fadeOut_) fadeOut_ = std::make_shared<display::Tween>(ptr(), FADE_TIME);
                fadeOut_->reset(ptr(), FADE_TIME);
                fadeOut_->fadeTo(0);
                fadeOut_->onComplete = [this] { visible = false; };
                k->add(fadeOut_);
            },
            HOLD_TIME);
    };
    j->add(fadeIn_);
}

std::string GameAlert::text() const { return text_->text(); }

}  // namespace okey
