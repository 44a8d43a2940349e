#include "views/game/UserFrame.h"

#include "constants/AppConstants.h"
#include "constants/MyFonts.h"
#include "game/GameVars.h"
#include "models/UserInfo.h"
#include "platform/display/Touch.h"
#include "platform/ui/Button.h"
#include "ui/components/PlayerPicture.h"
#include "utils/ScreenUtils.h"
#include "views/game/ChatBalloon.h"
#include "utils/SoundList.h"
#include "models/SoundManager.h"
#include "utils/UIUtils.h"

namespace okey {

namespace display = platform::display;

namespace {

// Design geometry inside the frame: the round picture at the left, texts to its right. The
// picture sits a little below the frame's top so that the ring around it stays on screen at the
// top seat.
constexpr float PICTURE_X = 0, PICTURE_Y = UserFrame::CONTENT_TOP, PICTURE_SIZE = 90;
constexpr float RING_OFFSET = 14;
// The texts start clear of the ring's right side. Every seat shows its name and chips at one
// size: the boxes hold a nine-letter short name and a seven-figure amount at that size, and only
// something longer shrinks. The name ends where the gift button in the top right corner begins.
constexpr float TEXT_X = PICTURE_X + PICTURE_SIZE + RING_OFFSET + 2;
constexpr float GIFT_SIZE = 44, GIFT_MARGIN = 4;
constexpr float NAME_Y = PICTURE_Y + 6, NAME_H = 38, NAME_WIDTH = UserFrame::WIDTH - GIFT_SIZE - GIFT_MARGIN - TEXT_X;
constexpr float CHIPS_Y = NAME_Y + NAME_H, CHIPS_H = 36, CHIPS_WIDTH = UserFrame::WIDTH - 8 - TEXT_X;
constexpr int TEXT_SIZE = 20;
constexpr float DOUBLE_SIZE = 40;

std::string shortName(const std::string& name) {
    if (name.empty()) return "";
    return UIUtils::shortenName(UIUtils::removeSurname(name), UserFrame::NAME_LENGTH);
}

}  // namespace

UserFrame::UserFrame(int pos) : pos_(pos) {
    // The ring, the balloon and the gift holder are reached from outside before the frame is
    // shown; they join the frame's drawing order when the rest is built.
    ring_ = std::make_shared<RoundedTimer>();
    ring_->name = "turnRing";
    ring_->setPosition(du(PICTURE_X - RING_OFFSET), du(PICTURE_Y - RING_OFFSET));
    ring_->visible = false;
    ring_->touchable = false;
    // The balloon stands above the frame, pointing down at it; the top seat's hangs below.
    balloon_ = std::make_shared<ChatBalloon>(pos_ != 2);
    balloon_->name = "frameBalloon";
    const auto place = balloonPlace(pos_);
    balloon_->setPosition(du(place.x), du(place.y));
    giftContainer_ = std::make_shared<display::Sprite>();
    giftContainer_->name = "frameGiftHolder";
    giftContainer_->setPosition(du(PICTURE_X + PICTURE_SIZE / 2), du(PICTURE_Y + PICTURE_SIZE / 2));
    giftContainer_->touchable = false;

    on(display::events::AddedToStage, [this](platform::core::DispatchEvent&) {
        build();
        showTexts();
        if (player_) picture_->show(uid());
    });
    // A closed table keeps its records but shows nothing of them until it opens again.
    on(display::events::RemovedFromStage, [this](platform::core::DispatchEvent&) {
        if (!built_) return;
        picture_->clear();
        name_->setText("");
        chipsText_->setText("");
    });
}

display::Point UserFrame::balloonPlace(int pos) {
    // The piles, the middle and the tile count are drawn over the frames. The side seats' balloons
    // stand above their frames, beside the top piles: the left one from the screen's edge, the
    // right one past the pile. Above the own frame and under the top one lies the middle, so
    // these two balloons stand on their frame's left part instead, clear of the gift button.
    switch (pos) {
        case 0:
        case 2: return {-72, CONTENT_TOP + 2};
        case 1: return {82, -ChatBalloon::HEIGHT};
        default: return {-10, -ChatBalloon::HEIGHT};
    }
}

UserFrame::~UserFrame() = default;

void UserFrame::build() {
    if (built_) return;
    built_ = true;
    background_ = std::make_shared<display::Image>(UIUtils::texture("frame_bg"));
    background_->name = "frameBg";
    background_->on<display::TouchEvent>(display::events::Touch,
                                         [this](display::TouchEvent& e) { onBackgroundTouch(e); });
    addChild(background_);

    name_ = UIUtils::createTextField(NAME_WIDTH, NAME_H, TEXT_X, NAME_Y, TEXT_SIZE, 0xFFFFFF);
    name_->name = "frameName";
    name_->setHAlign(display::HAlign::Left);
    name_->setWordWrap(false);
    name_->setAutoScale(true);
    addChild(name_);
    chipsText_ = UIUtils::createTextField(CHIPS_WIDTH, CHIPS_H, TEXT_X, CHIPS_Y, TEXT_SIZE, 0xFFD54A);
    chipsText_->name = "frameChips";
    chipsText_->setHAlign(display::HAlign::Left);
    chipsText_->setWordWrap(false);
    chipsText_->setAutoScale(true);
    addChild(chipsText_);

    sitButton_ = UIUtils::createButton("btn_sit", PICTURE_X, PICTURE_Y);
    sitButton_->name = "frameSit";
    sitButton_->triggered.connect([this] { sitSignal.emit(pos_); }).release();
    addChild(sitButton_);

    addChild(ring_);

    // The frame's background is the empty seat's look: no silhouette over it.
    picture_ = std::make_shared<PlayerPicture>(du(PICTURE_SIZE));
    picture_->name = "framePicture";
    picture_->setPosition(du(PICTURE_X), du(PICTURE_Y));
    picture_->setPlaceholderShown(false);
    // With nothing to show it leaves the display list: no masking is drawn for an empty place.
    picture_->visible = false;
    pictureChanged_ = picture_->changed.connect([this] { picture_->visible = picture_->hasPicture(); });
    addChild(picture_);

    // On the picture's top right, kept inside the circle's box so that it clears the name.
    doubleIcon_ = std::make_shared<display::Image>(UIUtils::texture("frame_double_icon"));
    doubleIcon_->name = "frameDouble";
    doubleIcon_->setPosition(du(PICTURE_X + PICTURE_SIZE - DOUBLE_SIZE + 2), du(PICTURE_Y - 8));
    doubleIcon_->touchable = false;
    doubleIcon_->visible = doubled_;
    addChild(doubleIcon_);

    addChild(balloon_);

    giftButton_ = UIUtils::createButton("frame_btn_gift", WIDTH - GIFT_SIZE - GIFT_MARGIN, PICTURE_Y + 4);
    giftButton_->name = "frameGift";
    giftButton_->visible = player_.has_value();
    giftButton_->triggered
        .connect([this] {
            if (!player_) return;
            giftSignal.emit(pos_, *player_);
            SoundManager::instance().playSound(SoundList::CLICK);
        })
        .release();
    addChild(giftButton_);

    addChild(giftContainer_);

    refreshSitButton();
    showTexts();
}

std::string UserFrame::uid() const { return player_ ? player_->uid : std::string(); }

std::optional<TablePlayer> UserFrame::tablePlayer() const {
    if (!player_) return std::nullopt;
    TablePlayer p = *player_;
    p.chips = chips_;
    return p;
}

void UserFrame::showTexts() {
    if (!built_) return;
    name_->setText(player_ ? shortName(player_->name) : EMPTY_NAME);
    chipsText_->setText(UIUtils::currency(chips_));
}

void UserFrame::setPlayer(std::optional<TablePlayer> player) {
    player_ = std::move(player);
    if (player_) {
        visible = true;
        chips_ = player_->chips;
        showTexts();
        // Every refill of the seats passes the same player again: the picture on show, or the
        // one on its way, stays. It is asked for when the frame is built, on its first showing.
        if (built_) picture_->show(uid());
        if (built_) {
            sitButton_->visible = false;
            giftButton_->visible = true;
        }
    } else {
        chips_ = 0;
        owner_ = false;
        showTexts();
        refreshSitButton();
        if (built_) giftButton_->visible = false;
        if (built_) picture_->clear();
        clearGifts();
    }
}

void UserFrame::setChipsShown(double value) {
    chips_ = value;
    if (built_) chipsText_->setText(UIUtils::currency(chips_));
}

void UserFrame::refreshSitButton() {
    if (built_) sitButton_->visible = GameVars::canSit && !UserInfo::gameIsActive && !player_;
}

void UserFrame::onBackgroundTouch(platform::core::DispatchEvent& event) {
    auto& e = static_cast<display::TouchEvent&>(event);
    const auto* touch = e.getTouch(background_.get(), display::TouchPhase::Ended);
    if (!touch || !player_) return;
    const auto local = touch->location(background_.get());
    // A finger lifted outside the background does not count as a tap.
    if (!background_->localBounds().contains(local)) return;
    const std::string id = uid();
    if (id.empty()) return;
    getProfileSignal.emit(id);
    SoundManager::instance().playSound(SoundList::CLICK);
}

void UserFrame::chat(const std::string& message) { balloon_->showMessage(message); }

void UserFrame::clean(bool hideAsWell) {
    setPlayer(std::nullopt);
    ring_->visible = false;
    showDouble(false);
    visible = !hideAsWell;
    clearGifts();
}

void UserFrame::prepareForNewGame() {
    ring_->visible = false;
    showDouble(false);
    visible = true;
    if (!player_) {
        setChipsShown(0);
        if (built_) picture_->clear();
    }
    refreshSitButton();
    if (built_) giftButton_->visible = player_.has_value();
}

void UserFrame::activate() { ring_->visible = true; }

void UserFrame::deactivate() { ring_->visible = false; }

// The ring's visibility is itself the turn state; no separate flag needs to be kept in step.
bool UserFrame::active() const { return ring_->visible; }

void UserFrame::updateProgress(double progress) { ring_->setProgress(progress); }

// Adds a signed change to the balance on show: 500 with a change of -100 becomes 400. An empty
// seat and a NaN or infinite change are ignored, so one bad number cannot spoil the running sum.
void UserFrame::updateBalance(double change) {
    if (!player_ || !std::isfinite(change)) return;
    setChipsShown(chips_ + change);
}

void UserFrame::setChips(double value) {
    if (!player_ || !std::isfinite(value)) return;
    setChipsShown(value);
}

void UserFrame::wentDouble() { showDouble(true); }

void UserFrame::showDouble(bool shown) {
    doubled_ = shown;
    if (built_) doubleIcon_->visible = shown;
}

// At most one gift is held: the earlier one is removed first, and a null image just clears the
// holder.
void UserFrame::addGift(display::NodePtr image) {
    clearGifts();
    if (!image) return;
    image->setPosition(0, 0);
    giftContainer_->addChild(std::move(image));
}

void UserFrame::clearGifts() { giftContainer_->removeChildren(); }

}  // namespace okey
