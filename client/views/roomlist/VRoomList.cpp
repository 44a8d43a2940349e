/*
 * Shows the lobby's rooms as a row of cards under the player's badge and turns a tap on a card
 * into a join signal. The controls are built once and kept; each opening lays them out again and
 * hides the title and the row until updateRooms() brings the first list, which slides them in.
 * Later lists replace the cards in place at the same scroll position. firstList_ ties these steps
 * together: while it is set, the row's own scroll position is not read, so the one saved earlier
 * survives.
 */
#include "views/roomlist/VRoomList.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "models/UserInfo.h"
#include "models/Experience.h"
#include "net/JsonRead.h"
#include "platform/display/Image.h"
#include "platform/display/Juggler.h"
#include "platform/display/TextField.h"
#include "platform/display/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/List.h"
#include "ui/themes/KestrovaTheme.h"
#include "utils/ScreenUtils.h"
#include "utils/UIUtils.h"
#include "utils/log/RLogger.h"
#include "ui/components/PlayerPicture.h"
#include "views/roomlist/RoomListItemRenderer.h"

namespace okey {
namespace {
const RLogger logger("VRoomList");
using platform::display::Ease;
using platform::display::TweenProperty;
}  // namespace

VRoomList::VRoomList() = default;
VRoomList::~VRoomList() = default;

// Runs once, from whichever of onRegister() and fillFacebookProfile() comes first. The signal
// connections are made here too, so opening the page again does not connect them twice.
void VRoomList::build() {
    built_ = true;
    profileButton_ = UIUtils::createButton("footer_button_profile", 0, 0);
    profileButton_->name = "roomListProfile";
    profileButton_->setDownScale(1);
    connections_ += profileButton_->triggered.connect([this] { getProfileSignal.emit(); });
    addChild(profileButton_);
    picture_ = std::make_shared<PlayerPicture>(du(80));
    picture_->name = "roomListPicture";
    addChild(picture_);
    name_ = UIUtils::createTextField(190, 34, 0, 0, 28, 0xFFFFFF);
    name_->name = "roomListName";
    name_->setHAlign(platform::display::HAlign::Left);
    name_->setWordWrap(false);
    name_->setAutoScale(true);
    addChild(name_);
    level_ = UIUtils::createTextFieldThin(190, 30, 0, 0, 24, 0xFFE26F);
    level_->name = "roomListLevel";
    level_->setHAlign(platform::display::HAlign::Left);
    level_->setWordWrap(false);
    addChild(level_);

    title_ = UIUtils::createImage("room_list_title", 0, 0);
    title_->name = "roomListTitle";
    title_->touchable = false;
    addChild(title_);

    row_ = std::make_shared<RoomRow>();
    row_->name = "roomListRow";
    row_->styleNames.emplace_back(KestrovaTheme::LIST_TRANSPARENT);
    row_->setScrollPolicy(platform::ui::ScrollPolicy::Auto, platform::ui::ScrollPolicy::Off);
    row_->setRendererFactory([] { return std::make_shared<RoomListItemRenderer>(); });
    connections_ += row_->selectionChanged.connect([this] { roomTapped(); });
    addChild(row_);
}

// The badge at the top left, the title over the row, the row across the whole visible width
// between the footer's top and bottom bars.
void VRoomList::layout() {
    const auto s = screen();
    profileButton_->setPosition(s.x + du(10), s.y + du(10));
    picture_->setPosition(profileButton_->x + du(10), profileButton_->y + du(10));
    name_->setPosition(profileButton_->x + du(100), profileButton_->y + du(18));
    level_->setPosition(profileButton_->x + du(100), profileButton_->y + du(52));
    // titleY_ and rowX_ are kept because slideIn() moves both nodes away from these places and
    // needs them as its targets.
    titleY_ = s.y + du(112);
    title_->setPosition(s.x + (s.width - title_->width()) / 2, titleY_);
    rowX_ = s.x;
    row_->setPosition(rowX_, s.y + du(180));
    row_->setSize(s.width, du(RoomListItemRenderer::HEIGHT + 10));
    // Cards left from an earlier opening are still in the row, so their count decides the layout
    // until the next list arrives.
    layOutRow(row_->itemCount());
}

void VRoomList::layOutRow(std::size_t cards) {
    constexpr double GAP = 16, MIN_MARGIN = 20;
    const float width = screen().width;
    const float card = du(RoomListItemRenderer::WIDTH), gap = du(GAP);
    // n cards take n widths and n - 1 gaps, hence the one gap added before dividing. In design
    // units, a width of 960 gives (960 - 40 + 16) / 276 = 3.39, so 3 cards fit. The floor of 1
    // keeps the clamp's bounds in order on a very narrow screen.
    const auto fitting = std::size_t(std::max(1.f, std::floor((width - 2 * du(MIN_MARGIN) + gap) / (card + gap))));
    // An empty list counts as one card, since shown - 1 below is unsigned and would wrap around at
    // 0.
    const std::size_t shown = std::clamp<std::size_t>(cards, 1, fitting);
    const float span = float(shown) * card + float(shown - 1) * gap;
    platform::ui::ListLayout layout;
    layout.kind = platform::ui::ListLayout::Kind::Horizontal;
    layout.itemWidth = card;
    layout.itemHeight = du(RoomListItemRenderer::HEIGHT);
    layout.gap = gap;
    // With 3 cards shown in a width of 960, the span is 3 * 260 + 2 * 16 = 812 and each side gets
    // 74. A wider span falls back to the minimum margin.
    layout.paddingLeft = layout.paddingRight = std::max(du(MIN_MARGIN), (width - span) / 2);
    row_->setLayout(layout);
}

void VRoomList::onRegister() {
    if (!built_) build();
    layout();
    // Makes the next updateRooms() call slide the row in. Until then the title and the row stay
    // hidden, even if the row still holds old cards.
    firstList_ = true;
    title_->visible = false;
    row_->visible = false;
}

void VRoomList::fillFacebookProfile(const std::string& uid, const std::string& name, int level) {
    if (!built_) build();
    // The flag is used up here: it drops the old picture and name once, so that the next block
    // fills both again.
    if (UserInfo::profileUpdated) {
        picture_->clear();
        name_->setText("");
        UserInfo::profileUpdated = false;
    }
    // Name and picture are filled together and only while no picture is held. A new name alone
    // therefore does not show until profileUpdated is set.
    if (!picture_->hasPicture()) {
        name_->setText(UIUtils::shortenName(name, NAME_CHARS));
        picture_->show(uid);
    }
    updateLevel(level);
}

// The level is an index into Experience::levels, and the number shown is that entry's "id", not
// the index. A negative or too large level, or an entry without an id, leaves the old text
// standing.
void VRoomList::updateLevel(int level) {
    if (!built_ || level < 0 || !Experience::levels.is_array()) return;
    if (static_cast<std::size_t>(level) >= Experience::levels.size()) return;
    const auto id = json::integer(Experience::levels[static_cast<std::size_t>(level)], "id");
    if (id) level_->setText("Seviye " + std::to_string(*id));
}

void VRoomList::updateRooms(const Json& rooms, std::int32_t /*numOnline*/) {
    if (!built_) return;
    std::vector<Json> cards;
    if (rooms.is_array()) cards.assign(rooms.begin(), rooms.end());
    // Reads the position before the new data goes in, so a refresh does not throw the player back
    // to the start. On the first list of an opening, scrollX_ still holds what onRemove() saved.
    if (!firstList_) scrollX_ = row_->horizontalScrollPosition();
    layOutRow(cards.size());
    row_->setData(platform::ui::ListCollection<Json>(std::move(cards)));
    // The new cards are laid out before the scroll position is put back, as the position refers to
    // the new content.
    row_->validate();
    row_->setHorizontalScrollPosition(scrollX_);
    if (firstList_) {
        firstList_ = false;
        slideIn();
    }
}

// The row comes in from the right edge after a short wait; the title drops into place as the
// row starts to move. Taps wait until the row stands.
void VRoomList::slideIn() {
    auto* j = juggler();
    title_->visible = false;
    row_->visible = false;
    row_->touchable = false;
    // Without a juggler nothing can be animated, so the row goes straight to its final place,
    // visible and open to taps.
    if (!j) {
        row_->x = rowX_;
        row_->visible = title_->visible = row_->touchable = true;
        return;
    }
    // Tweens left on either node would go on writing the same x or y as the new ones.
    j->removeTweens(*row_);
    j->removeTweens(*title_);
    row_->x = screen().right();
    auto rowTween = j->tween(row_, ROW_SLIDE_TIME, Ease::EaseOut);
    rowTween->delay = SLIDE_DELAY;
    rowTween->animate(TweenProperty::X, rowX_);
    // Runs once the 0.3 s delay is over. The title then takes 0.5 s and the row 1 s, so the title
    // stands at 0.8 s and the row at 1.3 s after the call.
    rowTween->onStart = [this] {
        row_->visible = true;
        title_->visible = true;
        title_->y = titleY_ - TITLE_DROP;
        if (auto* jj = juggler())
            jj->tween(title_, TITLE_SLIDE_TIME, Ease::EaseOut)->animate(TweenProperty::Y, titleY_);
    };
    rowTween->onComplete = [this] { row_->touchable = true; };
}

// Clearing the selection below is itself a selection change; should it call back in here, the
// missing item ends that call at once.
void VRoomList::roomTapped() {
    const Json* room = row_->selectedItem();
    if (!room) return;
    // Copied because the pointer comes from the selection, which the next line clears.
    const Json picked = *room;
    row_->setSelectedIndex(-1);  // the same card can be tapped again at once
    if (!picked.is_object()) return;
    const double minChips = json::number(picked, "minchips", 0);
    // Exactly the minimum is enough to enter. A room without "minchips" counts as asking for 0.
    if (minChips > UserInfo::myChips) {
        UIUtils::notEnoughChips("Bu odaya girmek için " + UIUtils::currency(minChips) + " Çipiniz Olmalı.");
        return;
    }
    const auto id = json::integer(picked, "id");
    // The signal carries a 32-bit id, so anything negative or too large for it is refused here
    // instead of being cut by the cast. Id 0 passes.
    if (!id || *id < 0 || *id > std::numeric_limits<std::int32_t>::max()) {
        logger.warn("A room without a usable id was tapped.");
        return;
    }
    joinRoomSignal.emit(static_cast<std::int32_t>(*id));
}

// While the first list is still awaited the saved position is left alone. Stopping the tweens also
// keeps their callbacks from showing the row again after it is hidden here.
void VRoomList::onRemove() {
    if (!built_) return;
    if (!firstList_) scrollX_ = row_->horizontalScrollPosition();
    if (auto* j = juggler()) {
        j->removeTweens(*row_);
        j->removeTweens(*title_);
    }
    row_->setSelectedIndex(-1);
    title_->visible = false;
    row_->visible = false;
}

}  // namespace okey
