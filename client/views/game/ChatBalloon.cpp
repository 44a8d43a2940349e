/*
 * Runs one balloon through a chain on the juggler: showMessage() starts the fade-in, its end calls
 * fadeInEnded(), which sets the timer, and the timer's callback starts the fade-out that finally
 * clears visible. One tween and one delayed call are kept and reset for later lines.
 * stopAnimations() must break the old chain before a new one starts, or an earlier timer would
 * hide the newer text.
 */
#include "views/game/ChatBalloon.h"

#include "models/GameManager.h"
#include "objects/ChatMessage.h"
#include "platform/display/DelayedCall.h"
#include "platform/display/Image.h"
#include "platform/display/Juggler.h"
#include "platform/display/TextField.h"
#include "platform/display/Tween.h"
#include "models/ChatUtils.h"
#include "utils/ScreenUtils.h"
#include "utils/SoundList.h"
#include "models/SoundManager.h"
#include "utils/UIUtils.h"
#include "utils/log/RLogger.h"

namespace okey {
namespace {

const RLogger logger("ChatBalloon");
using platform::display::Ease;

}  // namespace

ChatBalloon::ChatBalloon(bool downArrow) : downArrow_(downArrow) {
    name = "chatBalloon";
    touchable = false;
    visible = false;
    background_ = UIUtils::createImage(downArrow ? "chat_balloon_down" : "chat_balloon_up", 0, 0);
    addChild(background_);
    // The body is the upper part when the arrow points down, the lower part otherwise.
    const float bodyTop = downArrow ? 2 : 16;
    label_ = UIUtils::createTextFieldThin(WIDTH - 24, 48, 12, bodyTop + 1, 22, 0x222222);
    label_->name = "chatBalloonLabel";
    label_->setHAlign(platform::display::HAlign::Left);
    label_->setVAlign(platform::display::VAlign::Center);
    label_->setWordWrap(false);
    // Fifteen wide letters shrink a little rather than run past the body.
    label_->setAutoScale(true);
    addChild(label_);
    removed_ = connect(platform::display::events::RemovedFromStage, [this](platform::core::DispatchEvent& e) {
        if (e.target() != this) return;
        stopAnimations();
        label_->setText({});
        // Stopped half-way it would come back as an empty balloon.
        visible = false;
    });
}

ChatBalloon::~ChatBalloon() { stopAnimations(); }

// The callbacks of the tween and the timer capture this, so the destructor relies on this removal
// too. Without a juggler it does nothing.
void ChatBalloon::stopAnimations() {
    auto* j = juggler();
    if (!j) return;
    if (hideCall_) j->remove(*hideCall_);
    // By the object too: while the balloon is being destroyed its tween no longer knows its target.
    if (fade_) j->remove(*fade_);
    j->removeTweens(*this);
}

void ChatBalloon::showMessage(const std::string& text) {
    stopAnimations();
    label_->setText(UIUtils::shortenName(text, MAX_CHARS));
    // visible stays true through the fade-out, so a line that comes 3.3 s after the last one (0.2
    // fade-in + 3 hold = 3.2) restarts the balloon silently.
    if (!visible) SoundManager::instance().playSound(SoundList::BALLOON);
    visible = true;
    alpha = 0;
    auto* j = juggler();
    // With no juggler to run a fade, the text shows at full alpha at once and no timer is set.
    if (!j) {
        alpha = 1;
        return;
    }
    auto self = std::static_pointer_cast<platform::display::Node>(ptr());
    if (!fade_) fade_ = std::make_shared<platform::display::Tween>(self, FADE_TIME);
    fade_->reset(self, FADE_TIME, Ease::Linear);
    fade_->fadeTo(1);
    fade_->onComplete = [this] { fadeInEnded(); };
    j->add(fade_);
}

void ChatBalloon::fadeInEnded() {
    auto* j = juggler();
    if (!j) return;
    auto hide = [this] {
        auto* jj = juggler();
        if (!jj) return;
        auto self = std::static_pointer_cast<platform::display::Node>(ptr());
        fade_->reset(self, FADE_TIME, Ease::Linear);
        fade_->fadeTo(0);
        fade_->onComplete = [this] { visible = false; };
        jj->add(fade_);
    };
    if (!hideCall_) hideCall_ = std::make_shared<platform::display::DelayedCall>(hide, AUTO_HIDE_DELAY);
    else hideCall_->reset(hide, AUTO_HIDE_DELAY);
    j->add(hideCall_);
}

int ChatBalloon::seatFor(const ChatMessage& message, const GameManager& game) {
    if (ChatUtils::isMuted(message.senderUID) || message.senderPos < 0 || !game.gameActive()) return -1;
    // Negative positions have already returned without a log, so the warning is left for positions
    // of 0 or more that Seat::valid refuses.
    if (!Seat::valid(message.senderPos)) {
        logger.warn("Chat line from seat " + std::to_string(message.senderPos) + " has no balloon.");
        return -1;
    }
    return game.getUIPos(message.senderPos);
}

}  // namespace okey
