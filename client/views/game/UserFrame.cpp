/*
 * Keeps one seat's record, its running chip balance and the parts that show them. The constructor
 * builds the parts, so the other methods can use them before the frame is on the stage.
 * setPlayer() is the centre: it stores the record, then updates texts, buttons and picture, and
 * clean() empties the seat through it. Pictures arrive through a loader whose connection is cut
 * whenever the picture is removed or another load starts. Leaving the stage blanks the texts and
 * the picture but keeps player_ and chips_, from which a return restores them.
 */
#include "views/game/UserFrame.h"

#include "constants/AppConstants.h"
#include "constants/MyFonts.h"
#include "game/GameVars.h"
#include "models/UserInfo.h"
#include "net/JsonRead.h"
#include "objects/TableRecords.h"
#include "platform/display/Touch.h"
#include "platform/ui/Button.h"
#include "ui/components/PixelMaskDisplayObject.h"
#include "utils/FBImageLoader.h"
#include "utils/ScreenUtils.h"
#include "views/game/ChatBalloon.h"
#include "utils/SoundList.h"
#include "utils/SoundManager.h"
#include "utils/UIUtils.h"

namespace okey {

namespace display = platform::display;

namespace {

// Design geometry inside the frame: the round picture at the left, texts to its right.
constexpr float PICTURE_X = 0, PICTURE_Y = 0, PICTURE_SIZE = 90;
// The ring starts this far left of and above the picture, in design units.
constexpr float RING_OFFSET = 14;
// The texts end where the gift button begins.
constexpr float TEXT_X = 96, TEXT_WIDTH = 84;

// The surname is dropped before the cut to NAME_LENGTH, so the limit is spent on the rest of the
// name. A seated record without a name gives an empty text, not EMPTY_NAME, which is kept for an
// empty seat.
std::string shortName(const UserFrame::Json& record) {
    const std::string name = json::text(record, "name", "");
    if (name.empty()) return "";
    return UIUtils::shortenName(UIUtils::removeSurname(name), UserFrame::NAME_LENGTH);
}

}  // namespace

UserFrame::UserFrame(int pos) : pos_(pos) {
    build();
    on(display::events::AddedToStage, [this](platform::core::DispatchEvent&) {
        showTexts();
        // A picture taken down on leaving the stage is loaded again here, while one still visible
        // is kept.
        if (player_ && !picture_->visible) loadPicture();
    });
    // A closed table keeps its records but shows nothing of them until it opens again.
    on(display::events::RemovedFromStage, [this](platform::core::DispatchEvent&) {
        removePicture();
        name_->setText("");
        chipsText_->setText("");
    });
}

// The load handler captures this frame, so it must be cut before the frame is gone.
UserFrame::~UserFrame() { loaderDone_.disconnect(); }

void UserFrame::build() {
    if (built_) return;
    built_ = true;
    // Children added later are drawn on top, so the order below matters: the picture lies over the
    // ring, and the gift holder over everything else. The picture, ring and gift holder take no
    // touches.
    background_ = std::make_shared<display::Image>(UIUtils::texture("frame_bg"));
    background_->name = "frameBg";
    background_->on<display::TouchEvent>(display::events::Touch,
                                         [this](display::TouchEvent& e) { onBackgroundTouch(e); });
    addChild(background_);

    name_ = UIUtils::createTextField(TEXT_WIDTH, 40, TEXT_X, 6, 26, 0xFFFFFF);
    name_->name = "frameName";
    name_->setHAlign(display::HAlign::Left);
    name_->setAutoScale(true);
    addChild(name_);
    chipsText_ = UIUtils::createTextField(TEXT_WIDTH, 36, TEXT_X, 46, 24, 0xFFD54A);
    chipsText_->name = "frameChips";
    chipsText_->setHAlign(display::HAlign::Left);
    chipsText_->setAutoScale(true);
    addChild(chipsText_);

    sitButton_ = UIUtils::createButton("btn_sit", PICTURE_X, PICTURE_Y);
    sitButton_->name = "frameSit";
    sitButton_->visible = false;
    sitButton_->triggered.connect([this] { sitSignal.emit(pos_); }).release();
    addChild(sitButton_);

    ring_ = std::make_shared<RoundedTimer>();
    ring_->name = "turnRing";
    ring_->setPosition(du(PICTURE_X - RING_OFFSET), du(PICTURE_Y - RING_OFFSET));
    ring_->visible = false;
    addChild(ring_);

    picture_ = std::make_shared<PixelMaskDisplayObject>(-1, false);
    picture_->name = "framePicture";
    picture_->setPosition(du(PICTURE_X), du(PICTURE_Y));
    picture_->touchable = false;
    picture_->visible = false;
    addChild(picture_);

    doubleIcon_ = std::make_shared<display::Image>(UIUtils::texture("frame_double_icon"));
    doubleIcon_->name = "frameDouble";
    doubleIcon_->setPosition(du(PICTURE_SIZE - 34), du(-6));
    doubleIcon_->touchable = false;
    doubleIcon_->visible = false;
    addChild(doubleIcon_);

    // The balloon stands above the frame, pointing down at it; the top seat's hangs below.
    balloon_ = std::make_shared<ChatBalloon>(pos_ != 2);
    balloon_->name = "frameBalloon";
    balloon_->setPosition(0, pos_ != 2 ? -du(ChatBalloon::HEIGHT) : du(HEIGHT));
    addChild(balloon_);

    // The button starts at 240 - 56 - 4 = 180, exactly where the texts end (96 + 84), and is
    // centred in height at (90 - 56) / 2 = 17.
    giftButton_ = UIUtils::createButton("frame_btn_gift", WIDTH - 56 - 4, (HEIGHT - 56) / 2);
    giftButton_->name = "frameGift";
    giftButton_->visible = false;
    giftButton_->triggered
        .connect([this] {
            // The signal hands over the record itself, so an empty seat must stop here.
            if (!player_) return;
            giftSignal.emit(pos_, *player_);
            SoundManager::instance().playSound(SoundList::CLICK);
        })
        .release();
    addChild(giftButton_);

    giftContainer_ = std::make_shared<display::Sprite>();
    giftContainer_->name = "frameGiftHolder";
    giftContainer_->setPosition(du(PICTURE_X + PICTURE_SIZE / 2), du(PICTURE_Y + PICTURE_SIZE / 2));
    giftContainer_->touchable = false;
    addChild(giftContainer_);

    showTexts();
}

std::string UserFrame::uid() const { return player_ ? json::text(*player_, "uid", "") : std::string(); }

std::optional<TablePlayer> UserFrame::tablePlayer() const {
    if (!player_) return std::nullopt;
    TablePlayer p;
    p.uid = uid();
    p.name = json::text(*player_, "name", "");
    p.pos = TableRecords::seatOf(*player_);
    // The running balance is used, not the record's own "chips", which does not follow later
    // changes.
    p.chips = chips_;
    p.status = static_cast<int>(json::integer(*player_, "status", 0));
    p.isDouble = TableRecords::flag(*player_, "double");
    p.record = *player_;
    return p;
}

void UserFrame::showTexts() {
    name_->setText(player_ ? shortName(*player_) : EMPTY_NAME);
    chipsText_->setText(UIUtils::currency(chips_));
}

void UserFrame::setPlayer(std::optional<Json> record) {
    // A record that is not a JSON object counts as no player, so the code below can read fields
    // from player_ freely.
    if (record && !record->is_object()) record.reset();
    player_ = std::move(record);
    if (player_) {
        visible = true;
        chips_ = json::number(*player_, "chips", 0);
        showTexts();
        // The former player's picture goes before the new load begins, so it never stands beside
        // the new name while that load is running.
        removePicture();
        loadPicture();
        sitButton_->visible = false;
        giftButton_->visible = true;
    } else {
        chips_ = 0;
        showTexts();
        // This reads player_, so it must come after the record has been stored.
        refreshSitButton();
        giftButton_->visible = false;
        removePicture();
        clearGifts();
    }
}

// Sets the balance whether or not the seat is taken; setChips() and updateBalance() add the checks
// for a seated player and a finite number.
void UserFrame::setChipsShown(double value) {
    chips_ = value;
    chipsText_->setText(UIUtils::currency(chips_));
}

void UserFrame::refreshSitButton() { sitButton_->visible = GameVars::canSit && !UserInfo::gameIsActive && !player_; }

void UserFrame::loadPicture() {
    const std::string id = uid();
    if (id.empty()) return;
    // Cutting the earlier connection means that just the latest load can report to this frame.
    loaderDone_.disconnect();
    loader_ = std::make_shared<FBImageLoader>(id, FBImageLoader::SMALL);
    // The local copy keeps the loader alive when pictureArrived() clears loader_ while load() is
    // still running.
    auto loader = loader_;
    // A cached picture completes inside load().
    loaderDone_ = loader->complete.connect([this, weak = std::weak_ptr<FBImageLoader>(loader)] {
        // The handler holds a weak reference, because a shared one stored in the loader's own
        // signal would keep the loader alive through itself.
        if (auto l = weak.lock()) pictureArrived(l);
    });
    loader->load();
}

void UserFrame::pictureArrived(const std::shared_ptr<FBImageLoader>& loader) {
    loaderDone_.disconnect();
    // If a newer load has taken over loader_, it is left alone.
    if (loader_ == loader) loader_.reset();
    // The seat may have changed hands or emptied meanwhile.
    if (!player_ || uid() != loader->userId()) return;
    // A load that ended without pixels leaves the picture hidden.
    const auto& picture = loader->bitmap();
    if (!picture || !picture->pixels) return;
    auto texture = display::Texture::fromBitmap(*picture->pixels, 1.f, "picture_" + loader->userId());
    auto image = std::make_shared<display::Image>(texture);
    image->setWidth(du(PICTURE_SIZE));
    image->setHeight(du(PICTURE_SIZE));
    picture_->removeChildren(0, -1, true);
    picture_->addChild(image);
    picture_->setMask(std::make_shared<display::Image>(UIUtils::texture("mask_circle_90")));
    picture_->visible = true;
}

// Also gives up a load still under way: with its connection cut, a late result cannot bring the
// picture back.
void UserFrame::removePicture() {
    loaderDone_.disconnect();
    loader_.reset();
    picture_->removeChildren(0, -1, true);
    picture_->visible = false;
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
    doubleIcon_->visible = false;
    // Set last, so the caller's choice is the one that stands after the seat has been emptied.
    visible = !hideAsWell;
    clearGifts();
}

// Takes off the marks of the last hand and shows the frame again, even one hidden by clean(true).
// A seated player keeps record, chips and picture, while an empty seat goes back to zero chips.
void UserFrame::prepareForNewGame() {
    ring_->visible = false;
    doubleIcon_->visible = false;
    visible = true;
    if (!player_) {
        setChipsShown(0);
        removePicture();
    }
    refreshSitButton();
    giftButton_->visible = player_.has_value();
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

void UserFrame::wentDouble() { doubleIcon_->visible = true; }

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
