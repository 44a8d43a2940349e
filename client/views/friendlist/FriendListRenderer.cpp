/*
 * Draws one friend's row and rewrites it whenever its data is committed. The first commitData
 * builds the children and later ones only refill them, so one row can serve different friends in
 * turn. lookOf turns the status into the line's text, its colour and whether the join button
 * shows. The text getters use the fields unchecked and need that first commit.
 */
#include "views/friendlist/FriendListRenderer.h"

#include "constants/AppConstants.h"
#include "objects/FriendStatus.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "platform/ui/Button.h"
#include "utils/ScreenUtils.h"
#include "utils/TextUtils.h"
#include "utils/UIUtils.h"
#include "ui/components/PlayerPicture.h"

namespace okey {

namespace {
constexpr std::uint32_t GREY = 0x999999, GREEN = 0xBCF799, YELLOW = 0xFFE26F;
constexpr float PICTURE = 80;
}  // namespace

// AVAILABLE and IN_GAME share a text and differ in colour, and only AVAILABLE can be joined. An
// unknown status gives an empty grey line without a button.
FriendListRenderer::StatusLook FriendListRenderer::lookOf(int status) {
    switch (status) {
        case FriendStatus::OFFLINE: return {"Çevrimdışı", GREY, false};
        case FriendStatus::LOBBY: return {"Salonda", GREEN, false};
        case FriendStatus::AVAILABLE: return {"Oyunda", GREEN, true};
        case FriendStatus::IN_GAME: return {"Oyunda", YELLOW, false};
        default: return {"", GREY, false};
    }
}

FriendListRenderer::FriendListRenderer(std::function<void(const std::string&)> join) : onJoin_(std::move(join)) {
    // Set before any child exists, so the row has its full size while still unbuilt.
    setSize(du(WIDTH), du(HEIGHT));
}

const std::string& FriendListRenderer::nameText() const { return name_->text(); }
const std::string& FriendListRenderer::chipsText() const { return chips_->text(); }
const std::string& FriendListRenderer::statusText() const { return status_->text(); }
std::uint32_t FriendListRenderer::statusColor() const {
    const auto c = status_->color();
    // Packs the channels back into one number: 0xBC, 0xF7 and 0x99 give 0xBCF799, comparable with
    // the constants above.
    return (std::uint32_t(c.r) << 16) | (std::uint32_t(c.g) << 8) | c.b;
}

void FriendListRenderer::build() {
    built_ = true;
    picture_ = std::make_shared<PlayerPicture>(du(PICTURE), PlayerPicture::Shape::Square);
    picture_->name = "friendRowPicture";
    picture_->setPosition(du(20), du(20));
    addChild(picture_);

    name_ = UIUtils::createTextField(160, 36, 115, 12, 26, 0xFFFFFF);
    name_->name = "friendRowName";
    chips_ = UIUtils::createTextFieldThin(160, 32, 115, 46, 22, 0xFFFFFF);
    chips_->name = "friendRowChips";
    status_ = UIUtils::createTextFieldThin(160, 32, 115, 78, 22, GREY);
    status_->name = "friendRowStatus";
    for (const auto& tf : {name_, chips_, status_}) {
        tf->setHAlign(platform::display::HAlign::Left);
        tf->setWordWrap(false);
        tf->setAutoScale(true);
        addChild(tf);
    }

    // In a row of 380 by 120 this puts the button's corner at 255, 35.
    join_ = UIUtils::createButton("friend_list_button_join", WIDTH - 110 - 15, (HEIGHT - 50) / 2);
    join_->name = "friendRowJoin";
    addChild(join_);
    connections_ += join_->triggered.connect([this] {
        // The uid is read at the tap, not when connecting, because the row may hold another friend
        // by then.
        if (data() && *data() && onJoin_) onJoin_((*data())->uid);
    });

    divider_ = UIUtils::createDividerGray();
    divider_->setWidth(du(WIDTH));
    divider_->setPosition(0, du(HEIGHT) - divider_->height());
    addChild(divider_);
}

void FriendListRenderer::commitData() {
    if (!built_) build();
    // Both a missing data pointer and a null friend in it count as an empty row.
    const Friend* f = data() ? data()->get() : nullptr;
    if (!f) {
        name_->setText({});
        chips_->setText({});
        status_->setText({});
        // Each part has to be reset here, or a reused row would still show its last friend.
        join_->visible = false;
        picture_->clear();
        return;
    }
    // Only a row given another friend fetches again; the slot drops a late picture of the last.
    if (f->uid != picture_->uid()) picture_->show(f->uid);
    name_->setText(TextUtils::oneLine(UIUtils::removeSurname(f->name)));
    chips_->setText(UIUtils::currency(f->chips));
    const StatusLook look = lookOf(f->status);
    status_->setText(look.text);
    status_->setColor(platform::display::Color::rgb(look.color));
    join_->visible = look.joinable;
}

}  // namespace okey
