/*
 * Builds the footer's controls once and places them again at each registration. Play Now and a
 * high rating go out as signals, while the other buttons open views through the view manager. On
 * every frame it also compares the friend panel's edge with the chips amount and hides the amount
 * while they overlap. updateChips and updateOnlines use the text fields unchecked, so onRegister
 * must come first.
 */
#include "views/footer/VFooter.h"

#include "constants/ViewKeys.h"
#include "platform/display/TextField.h"
#include "platform/ui/Button.h"
#include "utils/ScreenUtils.h"
#include "utils/SoundList.h"
#include "models/SoundManager.h"
#include "utils/UIUtils.h"
#include "utils/ViewManager.h"
#include "views/friendlist/VFriendList.h"

namespace okey {

void VFooter::build() {
    built_ = true;
    chips_ = UIUtils::createTextField(180, 50, 0, 0, 34, 0xFFE26F);
    chips_->name = "footerChips";
    chips_->setHAlign(platform::display::HAlign::Left);
    chips_->setAutoScale(true);
    chips_->setWordWrap(false);
    addChild(chips_);

    online_ = UIUtils::createTextFieldThin(300, 40, 0, 0, 28, 0xFFFFFF);
    online_->name = "footerOnline";
    online_->setWordWrap(false);
    addChild(online_);

    auto button = [this](const char* texture, const char* name, auto onTap) {
        auto b = UIUtils::createButton(texture, 0, 0);
        b->name = name;
        taps_ += b->triggered.connect(onTap);
        addChild(b);
        return b;
    };
    buyChips_ =
        button("footer_button_buy", "footerBuyChips", [] { ViewManager::instance().openView(ViewKeys::BUY_CHIPS); });
    playNow_ = button("room_list_playnow", "footerPlayNow", [this] {
        playNowSignal.emit();
        SoundManager::instance().playSound(SoundList::CLICK);
    });
    friends_ = button("footer_button_friends", "footerFriends",
                      [] { ViewManager::instance().openView(ViewKeys::FRIEND_LIST); });
    rateUs_ = button("footer_rate_us_button", "footerRateUs", [this] { rateUsTapped(); });
    leaderboard_ =
        button("footer_button_leaderboard", "footerLeaderboard", [this] { openPanel(ViewKeys::LEADERBOARD); });
    settings_ = button("footer_button_settings", "footerSettings", [this] { openPanel(ViewKeys::SETTINGS); });
    // The friend panel slides over time, so the overlap is measured each frame and not just when
    // the panel opens.
    frameWatch_ =
        connect(platform::display::events::EnterFrame, [this](platform::core::DispatchEvent&) { keepChipsClear(); });
}

// The top edge carries the chips, the store and Play Now at the right; the bottom edge the
// friends and rating at the left, the online count in the middle, the panels at the right.
void VFooter::layout() {
    UIUtils::positionTopRight(*playNow_, 12, 10);
    UIUtils::positionTopRight(*buyChips_, 17, 240);
    // Placed from the store button, which must therefore be positioned first. The 190 is the
    // field's width of 180 plus a gap of 10.
    chips_->setPosition(buyChips_->x - du(190), buyChips_->y + (buyChips_->height() - chips_->height()) / 2);
    UIUtils::positionBottomLeft(*friends_, 8, 10);
    UIUtils::positionBottomLeft(*rateUs_, 8, 120);
    UIUtils::positionBottomRight(*settings_, 8, 10);
    UIUtils::positionBottomRight(*leaderboard_, 8, 120);
    // The visible area need not start at 0, so its x is added when centring.
    const auto s = screen();
    online_->setPosition(s.x + (s.width - online_->width()) / 2,
                         friends_->y + (friends_->height() - online_->height()) / 2);
}

void VFooter::onRegister() {
    if (!built_) build();
    layout();
    // Checked at once, without waiting for the next frame event.
    keepChipsClear();
}

// The friend panel slides in over the top left of the screen; on narrow screens it reaches the
// chips amount, which would show cut at the panel's edge beside its heading.
void VFooter::keepChipsClear() {
    auto& views = ViewManager::instance();
    bool covered = false;
    // A closed list, a view of another type or a list with no panel yet all leave the amount
    // visible. Both bounds use the same null target space, so their x values compare: a right edge
    // at 380 covers an amount starting at 350, but not one starting at 380.
    if (views.isOpen(ViewKeys::FRIEND_LIST))
        if (const auto list = std::dynamic_pointer_cast<VFriendList>(views.getView(ViewKeys::FRIEND_LIST));
            list && list->panel())
            covered = list->panel()->bounds(nullptr).right() > chips_->bounds(nullptr).x;
    chips_->visible = !covered;
}

void VFooter::updateChips(double chips) { chips_->setText(UIUtils::currency(chips)); }

void VFooter::updateOnlines(std::int32_t numOnline) {
    online_->setText(UIUtils::currencyPlain(numOnline) + ONLINE_SUFFIX);
}

// The rating is kept for rateUsTapped. With canRate false, rating 0 still shows the button and
// rating 4 hides it.
void VFooter::updateRating(std::int32_t rating, bool canRate) {
    rating_ = rating;
    toggleRating(rating < 1 || canRate);
}

void VFooter::toggleRating(bool shown) {
    // Before build there is no button, and the call does nothing.
    if (rateUs_) rateUs_->visible = shown;
}

// Falls back to the game list whenever the room list is not open, without checking that the game
// list is.
std::string VFooter::pageKey() {
    return ViewManager::instance().isOpen(ViewKeys::ROOM_LIST) ? ViewKeys::ROOM_LIST : ViewKeys::GAME_LIST;
}

void VFooter::openPanel(const char* key) {
    // A tap while locked is dropped whole: no panel and no click sound.
    if (LOCKED) return;
    ViewManager::instance().openView(key, pageKey());
    SoundManager::instance().playSound(SoundList::CLICK);
}

void VFooter::rateUsTapped() {
    // A rating of 4 emits the signal; 3 or less, including the initial -1, opens the RATE_US view.
    if (rating_ > 3) showRatingViewSignal.emit();
    else ViewManager::instance().openView(ViewKeys::RATE_US);
}

}  // namespace okey
