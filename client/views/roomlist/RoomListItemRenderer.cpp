/*
 * Builds a room card's picture and three text fields once, in the constructor, and from then on
 * only rewrites the texts whenever the card is given a room. The card's size is fixed, so nothing
 * in the room's data can change the row's spacing.
 */
#include "views/roomlist/RoomListItemRenderer.h"

#include "net/JsonRead.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "utils/ScreenUtils.h"
#include "utils/TextUtils.h"
#include "utils/UIUtils.h"

namespace okey {

RoomListItemRenderer::RoomListItemRenderer() {
    setSize(du(WIDTH), du(HEIGHT));
    background_ = std::make_shared<platform::display::Image>(UIUtils::texture("room_list_renderer_bg"));
    background_->touchable = false;
    addChild(background_);
    // The texts sit in the dark box under the table picture. A long name shrinks to a readable
    // floor on up to two lines, then ends in "..".
    name_ = UIUtils::createTextField(212, 52, 24, 210, 30, 0xFFFFFF);
    name_->name = "roomName";
    name_->setAutoScale(true);
    name_->setMinFontSize(du(20));
    name_->setWordWrap(true);
    addChild(name_);
    minChips_ = UIUtils::createTextField(220, 28, 20, 262, 26, 0xFFE26F);
    minChips_->name = "roomMinChips";
    minChips_->setAutoScale(true);
    minChips_->setWordWrap(false);
    addChild(minChips_);
    users_ = UIUtils::createTextFieldThin(220, 22, 20, 288, 20, 0xD8D8D8);
    users_->name = "roomUsers";
    users_->setAutoScale(true);
    users_->setWordWrap(false);
    addChild(users_);
}

void RoomListItemRenderer::layout() { setActualSize(du(WIDTH), du(HEIGHT)); }

// Each path writes all three texts, so a card that is handed another room keeps nothing of the
// last one. Data that is null or not an object blanks the card.
void RoomListItemRenderer::commitData() {
    const auto* room = data();
    if (!room || !room->is_object()) {
        name_->setText("");
        users_->setText("");
        minChips_->setText("");
        return;
    }
    name_->setText(json::text(*room, "name", ""));
    // The tests below ask whether the number is there, not whether it is zero: a room with 0 users
    // reads "0 Kişi", while one without the field shows nothing.
    const auto users = json::number(*room, "users");
    users_->setText(users ? std::to_string(TextUtils::wholeInt32(*users)) + " Kişi" : "");
    const auto minChips = json::number(*room, "minchips");
    minChips_->setText(minChips ? UIUtils::currency(*minChips) : "");
}

}  // namespace okey
