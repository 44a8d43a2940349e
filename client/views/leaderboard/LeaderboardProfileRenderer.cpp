/*
 * Turns a leaderboard record, either JSON or a friend object, into one common entry and draws it
 * as a row of rank, picture, name and chips. Both overloads of the conversion yield the same entry
 * type, so the row's content needs no knowledge of the source. The renderer template is
 * instantiated here for the two record types.
 */
#include "views/leaderboard/LeaderboardProfileRenderer.h"

#include "net/JsonRead.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "utils/ScreenUtils.h"
#include "utils/UIUtils.h"
#include "ui/components/PlayerPicture.h"

namespace okey {

LeaderboardEntry leaderboardEntry(const nlohmann::ordered_json& record) {
    LeaderboardEntry e;
    e.uid = json::text(record, "uid", "");
    // A uid sent as a number is still the player's id; read it as text so no digit is lost.
    if (e.uid.empty())
        if (const auto* uid = json::field(record, "uid"); uid && uid->is_number_integer()) e.uid = uid->dump();
    e.name = json::text(record, "name", "");
    // A missing amount leaves hasChips unset, so fill() shows a blank for it, while a real 0 is
    // still shown as an amount.
    if (const auto chips = json::number(record, "chips")) {
        e.chips = *chips;
        e.hasChips = true;
    }
    return e;
}

LeaderboardEntry leaderboardEntry(const FriendPtr& record) {
    // A null friend becomes a default entry instead of being dereferenced.
    if (!record) return {};
    return {record->uid, record->name, record->chips, true};
}

LeaderboardRowContent::LeaderboardRowContent() {
    // The content takes no touches itself, so its texts and picture don't intercept a tap on the
    // row.
    touchable = false;
    rank_ = UIUtils::createTextField(70, 50, 10, 26, 32, 0xFFE26F);
    rank_->name = "leaderRank";
    rank_->setAutoScale(true);
    addChild(rank_);
    picture_ = std::make_shared<PlayerPicture>(du(80));
    picture_->name = "leaderPicture";
    // The picture spans 90 to 170 across, leaving 20 before the texts at 190.
    picture_->setPosition(du(90), du(11));
    addChild(picture_);
    name_ = UIUtils::createTextField(270, 40, 190, 14, 30, 0xFFFFFF);
    name_->name = "leaderName";
    name_->setHAlign(platform::display::HAlign::Left);
    name_->setAutoScale(true);
    name_->setWordWrap(false);
    addChild(name_);
    chips_ = UIUtils::createTextFieldThin(270, 34, 190, 54, 26, 0xB6B6B6);
    chips_->name = "leaderChips";
    chips_->setHAlign(platform::display::HAlign::Left);
    chips_->setWordWrap(false);
    addChild(chips_);
    auto divider = UIUtils::createDividerThin();
    divider->setPosition(du(10), du(HEIGHT - 2));
    addChild(divider);
}

// Every field that varies is written on each call, blanks included, so nothing of a previous entry
// remains when the content is filled again.
void LeaderboardRowContent::fill(int rank, const LeaderboardEntry& entry) {
    rank_->setText(std::to_string(rank));
    name_->setText(UIUtils::removeSurname(entry.name));
    chips_->setText(entry.hasChips ? UIUtils::currency(entry.chips) : "");
    picture_->show(entry.uid);
}

void LeaderboardRowContent::clear() {
    name_->setText("");
    chips_->setText("");
    rank_->setText("");
    picture_->clear();
}

template <class T>
void LeaderboardProfileRenderer<T>::layout() {
    // The base class depends on T, so its member is found only through this->.
    this->setActualSize(du(LeaderboardRowContent::WIDTH), du(LeaderboardRowContent::HEIGHT));
}

// The body of layout() is visible only in this source file, so a renderer for another record type
// needs its own line here to link.
template class LeaderboardProfileRenderer<nlohmann::ordered_json>;
template class LeaderboardProfileRenderer<FriendPtr>;

}  // namespace okey
