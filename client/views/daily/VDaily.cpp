/*
 * Shows the daily bonus: five day columns, the friend bonus and the sum of both. Each onRegister()
 * first tears down what an earlier opening left, then build() makes and places the parts and
 * show() fills in today's state. Positions are worked out from the panel's corner, which build()
 * stores before placing anything on the panel. The connections and part pointers last until
 * onRemove(), so show() may run only after build().
 */
#include "views/daily/VDaily.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "constants/AppConstants.h"
#include "constants/ViewKeys.h"
#include "platform/display/Image.h"
#include "platform/display/Juggler.h"
#include "platform/display/Quad.h"
#include "platform/display/Scale3Image.h"
#include "platform/display/Scale9Image.h"
#include "platform/display/TextField.h"
#include "platform/display/Touch.h"
#include "platform/display/Tween.h"
#include "platform/ui/Button.h"
#include "utils/ScreenUtils.h"
#include "utils/UIUtils.h"
#include "utils/ViewManager.h"

namespace okey {

using platform::display::Color;

namespace {
constexpr double PANEL_W = 800, PANEL_H = 500;
constexpr double COLUMNS_TOP = 222;
void closeDaily() { ViewManager::instance().closeView(ViewKeys::DAILY); }
}  // namespace

// Days 0 and below count as 1, day 3 stays 3, and day 9 becomes 5, so the result less one is
// always a valid column index.
int VDaily::shownDay(std::int32_t day) { return std::clamp(day, 1, DAYS); }

// In design units from the panel's left edge the column centres are 160, 280, 400, 520 and 640.
float VDaily::columnX(int index) const {
    // Five columns centred in the panel.
    return panelX_ + du(PANEL_W / 2 + (index - (DAYS - 1) / 2.0) * COLUMN_GAP);
}

void VDaily::build(const std::vector<double>& costs) {
    const auto s = screen();
    auto darkener = UIUtils::createDarkener();
    darkener->name = "dailyDarkener";
    // The panel and its texts take no touches: a touch anywhere but the close button lands here.
    connections_ += darkener->connect(platform::display::events::Touch, [](platform::core::DispatchEvent& e) {
        auto* te = dynamic_cast<platform::display::TouchEvent*>(&e);
        // Acts when the finger lifts, not when it lands.
        if (te && te->touch().phase == platform::display::TouchPhase::Ended) closeDaily();
    });
    addChild(darkener);

    auto panel = UIUtils::createGoldPanel();
    panel->setSize(du(PANEL_W), du(PANEL_H));
    panelX_ = s.x + (s.width - panel->width()) / 2;
    panelY_ = s.y + (s.height - panel->height()) / 2;
    panel->setPosition(panelX_, panelY_);
    panel->touchable = false;
    addChild(panel);
    // Places a part by design units from the panel's corner and makes it untouchable, so that
    // touches on it reach the darkener.
    auto at = [this](auto node, double x, double y) {
        node->setPosition(panelX_ + du(x), panelY_ + du(y));
        node->touchable = false;
        addChild(node);
        return node;
    };

    auto title = UIUtils::createImage("daily_bonus_title", 0, 0);
    // at() expects design units, so the image's width is turned back into them before centring.
    at(title, (PANEL_W - title->width() * AppConstants::SCALE_FACTOR) / 2, 14);
    auto won = UIUtils::createTextField(600, 44, 0, 0, 34, WHITE);
    won->setText("Çip Kazandınız!");
    at(won, 100, 100);

    for (int i = 0; i < DAYS; ++i) {
        dayTitles_[i] = UIUtils::createTextField(116, 36, 0, 0, 28, WHITE);
        dayTitles_[i]->name = "dailyDay" + std::to_string(i + 1);
        // The last column carries a plus sign because it also stands for all later days.
        dayTitles_[i]->setText(i + 1 < DAYS ? std::to_string(i + 1) + ". Gün" : std::to_string(DAYS) + "+. Gün");
        addChild(dayTitles_[i]);
        dayAmounts_[i] = UIUtils::createTextField(116, 36, 0, 0, 28, WHITE);
        dayAmounts_[i]->name = "dailyAmount" + std::to_string(i + 1);
        dayAmounts_[i]->setAutoScale(true);
        dayAmounts_[i]->setWordWrap(false);
        // Fewer amounts than days: the missing days show no amount.
        if (static_cast<std::size_t>(i) < costs.size()) dayAmounts_[i]->setText(UIUtils::currency(costs[i]));
        addChild(dayAmounts_[i]);
        for (auto* t : {dayTitles_[i].get(), dayAmounts_[i].get()}) t->x = columnX(i) - t->width() / 2;
        dayTitles_[i]->y = panelY_ + du(COLUMNS_TOP);
        dayAmounts_[i]->y = panelY_ + du(COLUMNS_TOP + 38);
    }
    underline_ = UIUtils::createImage("daily_bonus_underliner", 0, 0);
    underline_->name = "dailyUnderline";
    // Hidden until show() knows which column to mark; it then slides there from this place at the
    // left.
    underline_->visible = false;
    at(underline_, 40, COLUMNS_TOP + 80);

    auto friendBg = UIUtils::createScale3Image("daily_bonus_friend_bg", 20, 20, 600, 64, 0, 0);
    at(friendBg, 100, 322);
    friendTitle_ = at(UIUtils::createTextField(220, 40, 0, 0, 26, 0xFFE26F), 116, 334);
    friendTitle_->name = "dailyFriendTitle";
    friendTitle_->setHAlign(platform::display::HAlign::Left);
    friendAmount_ = at(UIUtils::createTextField(170, 40, 0, 0, 28, WHITE), 340, 334);
    friendAmount_->name = "dailyFriendAmount";
    friendCount_ = at(UIUtils::createTextFieldThin(170, 40, 0, 0, 26, WHITE), 515, 334);
    friendCount_->name = "dailyFriendCount";
    friendCount_->setHAlign(platform::display::HAlign::Right);

    auto chips = UIUtils::createImage("daily_bonus_chips", 0, 0);
    at(chips, 150, 376);
    total_ = at(UIUtils::createTextField(420, 80, 0, 0, 60, GREEN), 300, 392);
    total_->name = "dailyTotal";
    total_->setAutoScale(true);
    total_->setWordWrap(false);

    auto close = UIUtils::createCloseDarkButton(0, 0);
    close->name = "dailyClose";
    close->setPosition(panelX_ + du(PANEL_W - 78), panelY_ + du(14));
    connections_ += close->triggered.connect([] { closeDaily(); });
    addChild(close);
}

void VDaily::show(std::int32_t day, std::int32_t friendCount, const std::vector<double>& costs,
                  std::int32_t perFriend) {
    // Days count from 1 and columns from 0, hence the i + 1 and d - 1 below.
    const int d = shownDay(day);
    for (int i = 0; i < DAYS; ++i) {
        const auto colour = Color::rgb(i + 1 == d ? GREEN : WHITE);
        dayTitles_[i]->setColor(colour);
        dayAmounts_[i]->setColor(colour);
    }
    underline_->visible = true;
    if (auto* j = juggler()) {
        auto move = j->tween(underline_, UNDERLINE_TIME, platform::display::Ease::EaseOutElastic);
        move->delay = UNDERLINE_DELAY;
        // The target is the column's centre less half the underline's width, since X is its left
        // edge. For day 3 the centre lies 400 design units into the panel.
        move->animate(platform::display::TweenProperty::X, columnX(d - 1) - underline_->width() / 2);
    }
    friendTitle_->setText("Arkadaş Bonusu");
    // Widened before multiplying: 50,000 friends at 50,000 each make 2,500,000,000, more than 32
    // signed bits hold. Without friends the bonus is 0 and both friend texts stay empty.
    const double friendBonus = friendCount > 0 ? static_cast<double>(friendCount) * perFriend : 0;
    friendAmount_->setText(friendCount > 0 ? UIUtils::currency(friendBonus) : "");
    friendCount_->setText(friendCount > 0 ? "(" + std::to_string(friendCount) + " Arkadaş)" : "");
    // A day with no amount in the list counts as 0, leaving the friend bonus alone as the total.
    // With 3,000 for today and 4 friends at 500 the total is 5,000.
    const double today = static_cast<std::size_t>(d - 1) < costs.size() ? costs[d - 1] : 0;
    total_->setText(UIUtils::currency(today + friendBonus));
}

void VDaily::onRegister(std::int32_t day, std::int32_t friendCount, const std::vector<double>& costs,
                        std::int32_t bonusPerFriend) {
    onRemove();  // a second opening without a closing in between still shows one set of parts
    build(costs);
    show(day, friendCount, costs, bonusPerFriend);
}

// Also runs before the very first build, when there is no underline and nothing to remove. The
// tween is taken out while underline_ still points to its target. Resetting the pointers matters
// too, since they share ownership and would keep the removed parts alive.
void VDaily::onRemove() {
    if (auto* j = juggler(); j && underline_) j->removeTweens(*underline_);
    connections_.clear();
    removeChildren(0, -1, true);
    underline_.reset();
    total_.reset();
    friendTitle_.reset();
    friendAmount_.reset();
    friendCount_.reset();
    for (auto& t : dayTitles_) t.reset();
    for (auto& t : dayAmounts_) t.reset();
}

}  // namespace okey
