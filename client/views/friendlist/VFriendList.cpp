/*
 * Slides a friend panel along x between a place hidden left of the screen and the screen's left
 * edge. Friend lists enter through onRegister and updateFriends, which build the display tree on
 * first use and pass both lists through rowsOf before the list control gets them. One tween
 * object, slide_, serves both directions, and the view's touchable flag is off while it runs.
 * Sliding out ends with ViewManager closing the view, and onRemove then readies the same objects
 * for another showing.
 */
#include "views/friendlist/VFriendList.h"

#include <algorithm>

#include "constants/AppConstants.h"
#include "constants/ViewKeys.h"
#include "platform/display/Juggler.h"
#include "platform/display/Quad.h"
#include "platform/display/Scale3Image.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/display/Tween.h"
#include "ui/themes/KestrovaTheme.h"
#include "utils/ScreenUtils.h"
#include "utils/UIUtils.h"
#include "utils/ViewManager.h"
#include "views/friendlist/FriendListRenderer.h"

namespace okey {

namespace {

constexpr float LIST_TOP = 120;  // design units below the panel's top
}  // namespace

std::vector<FriendPtr> VFriendList::rowsOf(const std::vector<FriendPtr>& onlines,
                                           const std::vector<FriendPtr>& offlines) {
    // UTF-8 bytes compare in code point order: upper case before lower case, Ç, İ, Ö, Ş and Ü
    // after every unaccented letter.
    const auto byName = [](const FriendPtr& a, const FriendPtr& b) { return a->name < b->name; };
    std::vector<FriendPtr> rows;
    for (const auto* part : {&onlines, &offlines}) {
        // Each part is filtered and sorted by itself before it is appended, so a late name online
        // still precedes an early name offline: onlines Zeki, Ali and offlines Can give Ali, Zeki,
        // Can. Null entries and the player's own entry are dropped too. The stable sort keeps
        // friends of equal name in their incoming order.
        std::vector<FriendPtr> listed;
        for (const auto& f : *part)
            if (f && !f->self && f->status >= 0) listed.push_back(f);
        std::stable_sort(listed.begin(), listed.end(), byName);
        rows.insert(rows.end(), listed.begin(), listed.end());
    }
    return rows;
}

const std::string& VFriendList::countText() const {
    static const std::string none;
    return count_ ? count_->text() : none;
}

void VFriendList::build() {
    built_ = true;
    const auto screen = okey::screen();

    catcher_ =
        std::make_shared<platform::display::Quad>(screen.width, screen.height, platform::display::Color::rgb(0x000000));
    catcher_->name = "friendListCatcher";
    catcher_->alpha = 0;
    catcher_->setPosition(screen.x, screen.y);
    addChild(catcher_);
    // A touch that begins and ends outside the panel closes it.
    connections_ += catcherPress_.attach(*catcher_, [this] { slideOut(); });

    panel_ = std::make_shared<platform::display::Sprite>();
    panel_->name = "friendListPanel";
    addChild(panel_);
    background_ = std::make_shared<platform::display::Scale3Image>(UIUtils::texture("friendlist_bg"), du(30), du(30),
                                                                   platform::display::Direction::Vertical);
    background_->name = "friendListBg";
    background_->setSize(du(PANEL_WIDTH), screen.height);
    background_->touchable = true;  // a touch on the panel is not a touch outside it
    panel_->addChild(background_);

    heading_ = UIUtils::createTextField(PANEL_WIDTH, 50, 0, 20, 34, 0xFFFFFF);
    heading_->name = "friendListHeading";
    heading_->setText("ARKADAŞLARIM");
    panel_->addChild(heading_);
    count_ = UIUtils::createTextFieldThin(PANEL_WIDTH, 36, 0, 70, 24, 0xCCCCCC);
    count_->name = "friendListCount";
    panel_->addChild(count_);

    list_ = std::make_shared<platform::ui::List<FriendPtr>>();
    list_->name = "friendListRows";
    list_->styleNames.push_back(KestrovaTheme::LIST_TRANSPARENT);
    platform::ui::ListLayout layout;
    layout.itemWidth = du(FriendListRenderer::WIDTH);
    layout.itemHeight = du(FriendListRenderer::HEIGHT);
    list_->setLayout(layout);
    // Rows are never selected: only the join button acts, and it names its own friend.
    list_->setSelectable(false);
    // A row hands its uid to this callback, which passes it on through joinFriendSignal, so the
    // rows need to know nothing of services or the mediator.
    list_->setRendererFactory([this] {
        return std::make_shared<FriendListRenderer>([this](const std::string& uid) { joinFriendSignal.emit(uid); });
    });
    list_->setPosition(0, du(LIST_TOP));
    // The list gets the height left under the heading and the count: the screen height less 120
    // design units.
    list_->setSize(du(PANEL_WIDTH), screen.height - du(LIST_TOP));
    panel_->addChild(list_);
}

// The rows are filled before the slide starts, so the panel comes in with its content.
void VFriendList::onRegister(const std::vector<FriendPtr>& onlines, const std::vector<FriendPtr>& offlines) {
    if (!built_) build();
    updateFriends(onlines, offlines);
    slideIn();
}

void VFriendList::updateFriends(const std::vector<FriendPtr>& onlines, const std::vector<FriendPtr>& offlines) {
    if (!built_) build();
    auto rows = rowsOf(onlines, offlines);
    // The count follows the rows, so it never disagrees with the list under it.
    count_->setText(std::to_string(rows.size()) + " arkadaş");
    // Read before the data is replaced and put back after it, so a status change does not move a
    // player who has scrolled down.
    const float scroll = list_->verticalScrollPosition();
    // This moves rows away, so anything that needs its size, like the count above, must come
    // first.
    list_->setData(platform::ui::ListCollection<FriendPtr>(std::move(rows)));
    list_->setVerticalScrollPosition(scroll);
}

// Does nothing before the first build, because slideIn uses panel_ without a check.
void VFriendList::update() {
    if (built_) slideIn();
}

// Starts from the hidden place, one panel width left of the screen, even if the panel is already
// in view. Without a juggler nothing could run the tween, so the panel is put in place and made
// touchable at once.
void VFriendList::slideIn() {
    const auto screen = okey::screen();
    touchable = false;
    panel_->x = screen.x - du(PANEL_WIDTH);
    auto* clock = juggler();
    if (!clock) {
        panel_->x = screen.x;
        touchable = true;
        return;
    }
    // An unfinished slide is taken off first: it uses the same tween object that is reset below.
    clock->removeTweens(*panel_);
    if (!slide_) slide_ = std::make_shared<platform::display::Tween>(panel_, SLIDE_TIME);
    slide_->reset(panel_, SLIDE_TIME);
    slide_->animate(platform::display::TweenProperty::X, screen.x);
    // Replaces the callback left by slideOut, so a panel opened again during its way out is not
    // closed at the end.
    slide_->onComplete = [this] { touchable = true; };
    clock->add(slide_);
}

void VFriendList::slideOut() {
    const auto screen = okey::screen();
    touchable = false;
    // Copied into a local so that the completion callback holds the key itself and needs nothing
    // from the view. The constant stands in when the view has no key.
    const std::string key = this->key().empty() ? std::string(ViewKeys::FRIEND_LIST) : this->key();
    auto* clock = juggler();
    if (!clock) {
        ViewManager::instance().closeView(key);
        return;
    }
    clock->removeTweens(*panel_);
    if (!slide_) slide_ = std::make_shared<platform::display::Tween>(panel_, SLIDE_TIME);
    slide_->reset(panel_, SLIDE_TIME);
    // Moves from wherever the panel is now, with no jump to a start position as in slideIn.
    slide_->animate(platform::display::TweenProperty::X, screen.x - du(PANEL_WIDTH));
    slide_->onComplete = [key] { ViewManager::instance().closeView(key); };
    clock->add(slide_);
}

// slideOut leaves touchable off, so it is restored here for the next showing. The display objects
// and built_ stay, and a later onRegister fills them again.
void VFriendList::onRemove() {
    catcherPress_.reset();
    touchable = true;
    if (!built_) return;
    if (auto* clock = juggler()) clock->removeTweens(*panel_);
    list_->clearData();
}

}  // namespace okey
