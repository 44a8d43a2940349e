#include "views/gamelist/GameListItemRenderer.h"

#include <cmath>

#include "net/JsonRead.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "utils/ScreenUtils.h"
#include "utils/UIUtils.h"

namespace okey {

using Json = nlohmann::ordered_json;

// Only a JSON true counts as started. A missing field, a number such as 1 or the text "true"
// leaves the table waiting, and so open to joining.
bool GameListItemRenderer::isActive(const Json& table) {
    const auto* active = json::field(table, "isActive");
    return active && active->is_boolean() && active->get<bool>();
}

// The marks tell how many seats are free, not which ones, because the count is the only input. One
// player gives free = 3 and marks right, top and left; 2.7 is cut to 2 and marks bottom and right.
// A negative count gives more than 4 free and falls through to all four marks.
std::array<bool, 4> GameListItemRenderer::seatMarks(const Json& table) {
    if (isActive(table)) return {false, false, false, false};
    // A missing or unreadable count counts as an empty table.
    // Compared as numbers, so a huge count is a full table rather than an overflow.
    double users = json::number(table, "userCount", 0);
    if (!std::isfinite(users)) users = 0;
    const double free = 4 - std::trunc(users);
    if (free <= 0) return {false, false, false, false};
    if (free == 1) return {true, false, false, false};
    if (free == 2) return {true, true, false, false};
    if (free == 3) return {false, true, true, true};
    return {true, true, true, true};
}

GameListItemRenderer::GameListItemRenderer() {
    content_ = std::make_shared<platform::display::Sprite>();
    content_->touchable = false;
    content_->scaleX = content_->scaleY = static_cast<float>(SCALE);
    addChild(content_);
    waitingBg_ = UIUtils::createImage("gamelist_renderer_bg", 0, 0);
    activeBg_ = UIUtils::createImage("gamelist_renderer_bg_active", 0, 0);
    activeBg_->visible = false;
    content_->addChild(waitingBg_);
    content_->addChild(activeBg_);
    // Around the table picture (72 x 51 a little below the middle of the art), leaving a band
    // above it for the name and one below it for the stake and the kind.
    constexpr double SEAT_POS[4][2] = {{95, 113}, {148, 71}, {95, 30}, {42, 71}};
    for (int i = 0; i < 4; ++i) {
        seats_[i] = UIUtils::createImage("gamelist_renderer_seat" + std::to_string(i), SEAT_POS[i][0], SEAT_POS[i][1]);
        seats_[i]->name = "seat" + std::to_string(i);
        seats_[i]->visible = false;
        content_->addChild(seats_[i]);
    }
    // Sizes are of the art, drawn at 0.86; a long name shrinks to a readable floor, then ends in "..".
    name_ = UIUtils::createTextField(196, 28, 12, 3, 24, 0xFFFFFF);
    name_->name = "tableName";
    name_->setAutoScale(true);
    name_->setMinFontSize(du(18));
    name_->setWordWrap(false);
    cost_ = UIUtils::createTextField(110, 26, 14, 142, 22, 0xFFFFFF);
    cost_->name = "tableCost";
    cost_->setHAlign(platform::display::HAlign::Left);
    cost_->setAutoScale(true);
    cost_->setMinFontSize(du(16));
    cost_->setWordWrap(false);
    kind_ = UIUtils::createTextFieldThin(80, 26, 126, 142, 22, 0xFFFFFF);
    kind_->name = "tableKind";
    kind_->setHAlign(platform::display::HAlign::Right);
    kind_->setWordWrap(false);
    for (auto* t : {&name_, &cost_, &kind_}) content_->addChild(*t);
}

// Reports the scaled size, 189.2 x 146.2 design units, which must match the item size VGameList
// gives its grid.
void GameListItemRenderer::layout() { setActualSize(du(ART_WIDTH * SCALE), du(ART_HEIGHT * SCALE)); }

void GameListItemRenderer::commitData() {
    const Json* table = data();
    // Without a usable record the texts and marks are emptied, so nothing of the previous table
    // stays readable.
    if (!table || !table->is_object()) {
        name_->setText("");
        cost_->setText("");
        kind_->setText("");
        for (auto& s : seats_) s->visible = false;
        return;
    }
    const bool active = isActive(*table);
    waitingBg_->visible = !active;
    activeBg_->visible = active;
    const auto marks = seatMarks(*table);
    for (int i = 0; i < 4; ++i) seats_[i]->visible = marks[i];
    const auto textColour = platform::display::Color::rgb(active ? STARTED_TEXT : 0xFFFFFF);
    name_->setText(json::text(*table, "name", ""));
    name_->setColor(textColour);
    const auto cost = json::number(*table, "gameCost");
    // A missing cost shows as blank, so it can't be mistaken for a stake of zero.
    cost_->setText(cost ? UIUtils::currency(*cost) : "");
    cost_->setColor(textColour);
    const auto* quick = json::field(*table, "isQuick");
    kind_->setText(quick && quick->is_boolean() && quick->get<bool>() ? "Seri" : "Normal");
}

}  // namespace okey
