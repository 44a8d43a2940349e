/*
 * Shows friend events one at a time on a banner that slides in from above the top edge. loadFeed
 * sets the content and starts slideIn, whose completion starts the hold; when that ends, hide
 * slides the banner out and next loads the following queued item or closes the view. One tween
 * serves both directions, so stopMotion runs before either starts.
 */
#include "views/friendnotif/VFriendNotif.h"

#include "constants/AppConstants.h"
#include "constants/ViewKeys.h"
#include "models/UserInfo.h"
#include "platform/display/DelayedCall.h"
#include "platform/display/Juggler.h"
#include "platform/display/Scale3Image.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/display/Tween.h"
#include "platform/ui/Button.h"
#include "utils/ScreenUtils.h"
#include "utils/UIUtils.h"
#include "utils/ViewManager.h"
#include "ui/components/PlayerPicture.h"

namespace okey {

namespace {

constexpr float STRIP_H = 80, PICTURE = 60, CLOSE = 44, ACTION_SCALE = 0.8f;
}  // namespace

const std::string& VFriendNotif::message() const {
    static const std::string none;
    return message_ ? message_->text() : none;
}

// The visible area may not begin at 0; the rest and hidden positions are both measured from this
// edge.
float VFriendNotif::topEdge() const { return screen().y; }

void VFriendNotif::build() {
    built_ = true;
    connections_ += connect(platform::display::events::RemovedFromStage, [this](platform::core::DispatchEvent& e) {
        if (e.target() == this) filled_ = false;
    });
    // Back on the display within one pass, the banner keeps its mediator: it takes its item here.
    connections_ += connect(platform::display::events::AddedToStage, [this](platform::core::DispatchEvent& e) {
        if (e.target() != this || filled_) return;
        if (const auto* item = paramsAs<FeedItem>()) onRegister(*item);
    });

    // Qualified because the new local name already hides the function inside its own initializer.
    const auto screen = okey::screen();
    banner_ = std::make_shared<platform::display::Sprite>();
    banner_->name = "friendNotifBanner";
    banner_->x = screen.x;
    addChild(banner_);

    strip_ = UIUtils::createBlackThinPanel();
    strip_->name = "friendNotifStrip";
    strip_->setSize(screen.width, du(STRIP_H));
    banner_->addChild(strip_);  // not touchable: touches go through to the screen beneath

    picture_ = std::make_shared<PlayerPicture>(du(PICTURE), PlayerPicture::Shape::Square);
    picture_->name = "friendNotifPicture";
    picture_->setPosition(du(20), du((STRIP_H - PICTURE) / 2));
    banner_->addChild(picture_);

    close_ = UIUtils::createButton("friend_notif_btn_close", 0, 0);
    close_->name = "friendNotifClose";
    close_->setPosition(screen.width - du(CLOSE) - du(16), du((STRIP_H - CLOSE) / 2));
    banner_->addChild(close_);
    connections_ += close_->triggered.connect([this] {
        if (!hiding_) hide();
    });

    action_ = UIUtils::createLabelButton("dialog_btn_green", 0, 0);
    action_->name = "friendNotifAction";
    action_->setScale(ACTION_SCALE);
    // Uses the button's size after scaling: 220 by 70 at 0.8 is 176 by 56, which leaves 12 above
    // and below in the 80 strip.
    action_->setPosition(close_->x - du(16) - du(220) * ACTION_SCALE, du((STRIP_H - 70 * ACTION_SCALE) / 2));
    banner_->addChild(action_);
    connections_ += action_->triggered.connect([this] {
        // A second tap during the slide-out must not send another join.
        if (hiding_ || item_.type != FriendFeedTypes::GAME_CREATED) return;
        // Copied, as a listener that loads another item would overwrite item_ during the emit.
        const std::string uid = item_.uid;
        joinSignal.emit(uid);
        hide();
    });

    const float textX = picture_->x + du(PICTURE) + du(16);
    message_ = UIUtils::createTextField(0, STRIP_H, 0, 0, 26, 0xFFFFFF);
    message_->name = "friendNotifMessage";
    // The text takes what is left between picture and action button, starting at 20 + 60 + 16 =
    // 96. The button's room is kept even when it is hidden.
    message_->setBoxSize(action_->x - du(16) - textX, du(STRIP_H));
    message_->setPosition(textX, 0);
    message_->setHAlign(platform::display::HAlign::Left);
    message_->setWordWrap(false);
    message_->setAutoScale(true);
    banner_->addChild(message_);
}

void VFriendNotif::onRegister(const FeedItem& item) {
    if (!built_) build();
    // Items left waiting from an earlier showing do not follow the new one.
    queue_.clear();
    loadFeed(item);
}

void VFriendNotif::loadFeed(const FeedItem& item) {
    if (!built_) build();
    filled_ = true;
    // The hide before a queued item leaves this set, and the close and action buttons would ignore
    // taps.
    hiding_ = false;
    // Any other type closes the view at once, and closeNow drops the waiting items too.
    if (item.type != FriendFeedTypes::GAME_CREATED && item.type != FriendFeedTypes::BECAME_ONLINE) {
        closeNow();
        return;
    }
    item_ = item;
    message_->setText(item.text);
    picture_->show(item.uid);
    if (item.type == FriendFeedTypes::GAME_CREATED) {
        action_->setLabel("Katıl");
        action_->visible = true;
        // Decided now: a hand that ends while the item shows does not enable it.
        action_->setEnabled(!UserInfo::gameIsActive);
    } else {
        action_->setLabel(item.buttonLabel);
        action_->visible = false;
    }
    slideIn();
}

// Stops the slide and the pending hold together. A hold left running from the last item would hide
// the next one too early.
void VFriendNotif::stopMotion() {
    auto* j = juggler();
    if (!j) return;
    if (banner_) j->removeTweens(*banner_);
    if (hold_) j->remove(*hold_);
}

void VFriendNotif::slideIn() {
    stopMotion();
    banner_->y = topEdge() - du(HIDDEN_OFFSET);
    auto* j = juggler();
    // Without a juggler the banner goes straight to rest and no hold starts, so it does not hide
    // by itself.
    if (!j) {
        banner_->y = topEdge();
        return;
    }
    if (!slide_) slide_ = std::make_shared<platform::display::Tween>(banner_, SLIDE_IN_TIME);
    slide_->reset(banner_, SLIDE_IN_TIME);
    slide_->animate(platform::display::TweenProperty::Y, topEdge());
    slide_->onComplete = [this] {
        // The juggler is asked for again, since it may be gone by the time the slide ends.
        if (auto* jj = juggler()) hold_ = jj->delayCall([this] { hide(); }, DELAY_CLOSE);
    };
    j->add(slide_);
}

void VFriendNotif::hide() {
    hiding_ = true;
    stopMotion();
    auto* j = juggler();
    // With no clock or no tween there is nothing to animate, so the next step follows directly.
    if (!j || !slide_) {
        next();
        return;
    }
    slide_->reset(banner_, SLIDE_OUT_TIME);
    slide_->animate(platform::display::TweenProperty::Y, topEdge() - du(HIDDEN_OFFSET));
    slide_->onComplete = [this] { next(); };
    j->add(slide_);
}

void VFriendNotif::next() {
    if (queue_.empty()) {
        closeNow();
        return;
    }
    // Copied before pop_front destroys the element, as loadFeed takes its item by reference.
    FeedItem item = queue_.front();
    queue_.pop_front();
    loadFeed(item);
}

void VFriendNotif::closeNow() {
    // Motion stops first, so no slide or hold completes on a closed banner.
    stopMotion();
    queue_.clear();
    ViewManager::instance().closeView(key().empty() ? ViewKeys::FRIEND_NOTIF : key());
}

void VFriendNotif::onRemove() {
    stopMotion();
    queue_.clear();
    // Before build the text field and button are null; the two calls above do not need them.
    if (!built_) return;
    message_->setText({});
    action_->setLabel({});
}

}  // namespace okey
