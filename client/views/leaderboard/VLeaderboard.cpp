/*
 * Fills two lists side by side, rows of the server's JSON on the left half of the screen and
 * friend records on the right. build() makes the display parts once, layout() places them from the
 * current screen rectangle, and onRegister() runs both before it hands the friends to their list.
 * The left list is filled separately by updateLeaderboard(), so it can stand empty while the right
 * one already shows rows. onRemove() empties both lists but keeps the parts for the next opening.
 */
#include "views/leaderboard/VLeaderboard.h"

#include "platform/display/Image.h"
#include "platform/display/Scale3Image.h"
#include "platform/display/TextField.h"
#include "platform/ui/Button.h"
#include "platform/ui/List.h"
#include "ui/themes/KestrovaTheme.h"
#include "utils/ScreenUtils.h"
#include "utils/UIUtils.h"
#include "utils/ViewManager.h"
#include "views/leaderboard/LeaderboardProfileRenderer.h"

namespace okey {

VLeaderboard::VLeaderboard() = default;
VLeaderboard::~VLeaderboard() = default;

namespace {
// A template because the two lists hold different record types; the renderer factory stays with
// the caller for the same reason.
template <class L>
void setUpColumn(L& list, const char* name) {
    list.name = name;
    list.styleNames.emplace_back(KestrovaTheme::LIST_TRANSPARENT);
    platform::ui::ListLayout layout;
    layout.kind = platform::ui::ListLayout::Kind::Vertical;
    layout.itemHeight = du(LeaderboardRowContent::HEIGHT);
    layout.justify = true;
    list.setLayout(layout);
    list.setScrollPolicy(platform::ui::ScrollPolicy::Off, platform::ui::ScrollPolicy::Auto);
    list.setSelectable(false);
}
}  // namespace

void VLeaderboard::build() {
    built_ = true;
    background_ = UIUtils::createPopupBg();
    addChild(background_);
    title_ = UIUtils::createTextField(600, 70, 0, 0, 52, 0xFFE26F);
    title_->setText("EN İYİLER");
    addChild(title_);
    leadersHeading_ = UIUtils::createTextField(460, 44, 0, 0, 32, 0xFFFFFF);
    leadersHeading_->setText("ÇİP LİDERLERİ");
    addChild(leadersHeading_);
    friendsHeading_ = UIUtils::createTextField(460, 44, 0, 0, 32, 0xFFFFFF);
    friendsHeading_->setText("ARKADAŞLARIM");
    addChild(friendsHeading_);

    leaders_ = std::make_shared<LeaderList>();
    setUpColumn(*leaders_, "leaderboardLeaders");
    leaders_->setRendererFactory([] { return std::make_shared<LeaderboardProfileRenderer<Json>>(); });
    addChild(leaders_);
    friends_ = std::make_shared<FriendList>();
    setUpColumn(*friends_, "leaderboardFriends");
    friends_->setRendererFactory([] { return std::make_shared<LeaderboardProfileRenderer<FriendPtr>>(); });
    addChild(friends_);

    shade_ = UIUtils::createHeadingImage();
    // It lies over the lists, so without this it would take the touches meant for the rows
    // beneath.
    shade_->touchable = false;
    addChild(shade_);  // over the tops of the lists
    close_ = UIUtils::createCloseDarkButton(0, 0);
    close_->name = "leaderboardClose";
    connections_ += close_->triggered.connect([this] { ViewManager::instance().animateToBottom(*this); });
    addChild(close_);
}

void VLeaderboard::layout() {
    const auto s = screen();
    const float half = s.width / 2;
    background_->setPosition(s.x, s.y);
    background_->setWidth(s.width);
    background_->setHeight(s.height);
    title_->setPosition(s.x + half - title_->width() / 2, s.y + du(30));
    // Each heading is centred in its own half: on a screen 1000 wide at x 0, a heading 400 wide
    // starts at 50 on the left and at 550 on the right.
    leadersHeading_->setPosition(s.x + (half - leadersHeading_->width()) / 2, s.y + du(130));
    friendsHeading_->setPosition(s.x + half + (half - friendsHeading_->width()) / 2, s.y + du(130));
    const float top = s.y + du(LISTS_TOP);
    leaders_->setPosition(s.x, top);
    leaders_->setSize(half, s.bottom() - top);
    friends_->setPosition(s.x + half, top);
    friends_->setSize(half, s.bottom() - top);
    shade_->setPosition(s.x, top);
    shade_->setWidth(s.width);
    UIUtils::positionTopRight(*close_, 20, 20);
}

void VLeaderboard::onRegister(const std::vector<FriendPtr>& friends) {
    if (!built_) build();
    // Repeated on every opening, so a screen size that changed in between is picked up.
    layout();
    friends_->setData(platform::ui::ListCollection<FriendPtr>(friends));
}

void VLeaderboard::updateLeaderboard(const Json& leaderboard) {
    // leaders_ is null until build() has run, so an earlier answer is dropped.
    if (!built_) return;
    // Anything but an array empties the list. Entries that are not objects are skipped before the
    // rows are numbered, so an object, a 5 and another object show as ranks 1 and 2.
    std::vector<Json> rows;
    if (leaderboard.is_array())
        for (const Json& r : leaderboard)
            if (r.is_object()) rows.push_back(r);
    leaders_->setData(platform::ui::ListCollection<Json>(std::move(rows)));
}

void VLeaderboard::onRemove() {
    if (!built_) return;
    leaders_->clearData();
    friends_->clearData();
}

}  // namespace okey
