#include "utils/ViewManager.h"

#include "constants/Constants.h"
#include "constants/ViewKeys.h"
#include "constants/ViewLayers.h"
#include "platform/core/Runtime.h"
#include "platform/display/DelayedCall.h"
#include "platform/display/Juggler.h"
#include "platform/display/Stage.h"
#include "platform/display/Tween.h"
#include "utils/ScreenUtils.h"
#include "utils/SystemUtils.h"
#include "utils/ViewContainer.h"
#include "utils/log/RLogger.h"
#include "views/View.h"
#include "views/bugreport/VBugReport.h"
#include "views/chat/VChat.h"
#include "views/creategame/VCreateGame.h"
#include "views/daily/VDaily.h"
#include "views/dialog/VDialog.h"
#include "views/footer/VFooter.h"
#include "views/game/VGame.h"
#include "views/gamelist/VGameList.h"
#include "views/leaderboard/VLeaderboard.h"
#include "views/friendlist/VFriendList.h"
#include "views/friendnotif/VFriendNotif.h"
#include "views/friendrequest/VFriendRequest.h"
#include "views/profile/VProfile.h"
#include "views/loader/VLoader.h"
#include "views/networklost/VNetworkLost.h"
#include "views/notenoughchips/VNotEnoughChips.h"
#include "views/rateus/VRateUs.h"
#include "views/reconnect/VReconnect.h"
#include "views/roomlist/VRoomList.h"
#include "views/login/VLogin.h"
#include "views/sample/SampleUI.h"
#include "views/settings/VSettings.h"
#include "views/startup/VStartup.h"
#include "views/welcome/VWelcome.h"

namespace okey {
namespace {

const RLogger logger("ViewManager");

using platform::display::DelayedCall;
using platform::display::Ease;
using platform::display::Tween;
using platform::display::TweenProperty;
namespace events = platform::display::events;

struct KeyLayer {
    const char* key;
    int layer;
};

// The screens in the order they are mapped, with their layers.
constexpr KeyLayer KEYS[] = {
    {ViewKeys::SAMPLE, ViewLayers::PAGE},
    {ViewKeys::ROOM_LIST, ViewLayers::PAGE},
    {ViewKeys::GAME_LIST, ViewLayers::PAGE},
    {ViewKeys::GAME, ViewLayers::PAGE},
    {ViewKeys::FOOTER, ViewLayers::FOOTER},
    {ViewKeys::LOGIN, ViewLayers::PAGE},
    {ViewKeys::STARTUP, ViewLayers::PAGE},
    {ViewKeys::DIALOG, ViewLayers::NON_CLOSING},
    {ViewKeys::CREATE_GAME, ViewLayers::POPUP},
    {ViewKeys::BUY_CHIPS, ViewLayers::POPUP},
    {ViewKeys::PROFILE, ViewLayers::POPUP},
    {ViewKeys::DAILY, ViewLayers::POPUP},
    {ViewKeys::CHAT, ViewLayers::POPUP},
    {ViewKeys::SETTINGS, ViewLayers::POPUP},
    {ViewKeys::FRIEND_REQUEST, ViewLayers::NON_CLOSING},
    {ViewKeys::RECONNECT, ViewLayers::NON_CLOSING},
    {ViewKeys::NETWORK_LOST, ViewLayers::NON_CLOSING},
    {ViewKeys::FRIEND_NOTIF, ViewLayers::NON_CLOSING},
    {ViewKeys::WELCOME, ViewLayers::POPUP},
    {ViewKeys::LEADERBOARD, ViewLayers::POPUP},
    {ViewKeys::LOADER, ViewLayers::NON_CLOSING},
    {ViewKeys::BUG_REPORT, ViewLayers::NON_CLOSING},
    {ViewKeys::RATE_US, ViewLayers::NON_CLOSING},
    {ViewKeys::FRIEND_LIST, ViewLayers::NON_CLOSING},
};

}  // namespace

ViewManager& ViewManager::instance() {
    static ViewManager manager;
    return manager;
}

ViewManager::ViewManager() {
    for (const KeyLayer& k : KEYS) layers_[k.key] = k.layer;
}

void ViewManager::init(const std::shared_ptr<platform::display::Sprite>& root) {
    if (container_) return;
    if (!root) {
        logger.error("Root is null!");
        return;
    }
    root_ = root;
    platform::display::Stage* stage = root->stage();
    if (!stage) {
        if (auto* runtime = platform::core::Runtime::current()) stage = &runtime->stage();
    }
    if (stage && root->parent() != &stage->top()) stage->top().addChild(root);

    container_ = std::make_shared<ViewContainer>(ViewLayers::COUNT);
    // Open exactly while on a layer, whatever put it there or took it away.
    listeners_ += container_->connect(events::Added, [](platform::core::DispatchEvent& e) {
        if (auto* v = dynamic_cast<View*>(e.target())) v->setOpen(true);
    });
    listeners_ += container_->connect(events::Removed, [](platform::core::DispatchEvent& e) {
        if (auto* v = dynamic_cast<View*>(e.target())) v->setOpen(false);
    });
    root->addChild(container_);
    mapViewClasses();
    initialized_ = true;
}

// Each key gets its screen's class here once the screen exists.
void ViewManager::mapViewClasses() {
    mapViewClass<SampleUI>(ViewKeys::SAMPLE);
    mapViewClass<VRoomList>(ViewKeys::ROOM_LIST);
    mapViewClass<VGameList>(ViewKeys::GAME_LIST);
    mapViewClass<VGame>(ViewKeys::GAME);
    mapViewClass<VFooter>(ViewKeys::FOOTER);
    mapViewClass<VLogin>(ViewKeys::LOGIN);
    mapViewClass<VStartup>(ViewKeys::STARTUP);
    mapViewClass<VDialog>(ViewKeys::DIALOG);
    mapViewClass<VCreateGame>(ViewKeys::CREATE_GAME);
    mapViewClass<VNotEnoughChips>(ViewKeys::BUY_CHIPS);
    mapViewClass<VDaily>(ViewKeys::DAILY);
    mapViewClass<VChat>(ViewKeys::CHAT);
    mapViewClass<VSettings>(ViewKeys::SETTINGS);
    mapViewClass<VBugReport>(ViewKeys::BUG_REPORT);
    mapViewClass<VRateUs>(ViewKeys::RATE_US);
    mapViewClass<VProfile>(ViewKeys::PROFILE);
    mapViewClass<VFriendRequest>(ViewKeys::FRIEND_REQUEST);
    mapViewClass<VReconnect>(ViewKeys::RECONNECT);
    mapViewClass<VNetworkLost>(ViewKeys::NETWORK_LOST);
    mapViewClass<VFriendNotif>(ViewKeys::FRIEND_NOTIF);
    mapViewClass<VWelcome>(ViewKeys::WELCOME);
    mapViewClass<VLeaderboard>(ViewKeys::LEADERBOARD);
    mapViewClass<VLoader>(ViewKeys::LOADER);
    mapViewClass<VFriendList>(ViewKeys::FRIEND_LIST);
}

void ViewManager::mapViewClass(const std::string& key, ViewFactory make) {
    if (!layers_.contains(key)) {
        logger.warn("Unknown view key: " + key);
        return;
    }
    classes_[key] = std::move(make);
}

int ViewManager::layerOf(const std::string& key) const {
    const auto it = layers_.find(key);
    return it == layers_.end() ? -1 : it->second;
}

std::shared_ptr<View> ViewManager::getView(const std::string& key) {
    if (auto it = views_.find(key); it != views_.end()) return it->second;
    const auto cls = classes_.find(key);
    if (cls == classes_.end()) return nullptr;
    auto view = cls->second();
    if (!view) return nullptr;
    view->setKey(key);
    views_[key] = view;
    return view;
}

void ViewManager::openView(const std::string& key, std::any params) {
    if (!initialized_) return;
    auto view = getView(key);
    if (!view || view->isClosing()) return;
    view->setParams(std::move(params));
    if (view->isOpen()) view->update();
    container_->addView(layerOf(key), view);
}

void ViewManager::closeView(const std::string& key) {
    auto view = getView(key);
    if (!view) return;
    if (container_) container_->removeView(layerOf(key), *view);
    view->setParams({});
}

bool ViewManager::isOpen(const std::string& key) {
    auto view = getView(key);
    return view && view->isOpen();
}

void ViewManager::closeAllViews() {
    if (container_) {
        for (int i = 0; i < ViewLayers::COUNT; ++i) container_->clearLayer(i);
    }
    SystemUtils::collectGarbage();
}

void ViewManager::startSlide(View& view, float toY, std::function<void()> done) {
    auto* j = juggler();
    if (!j) {
        view.y = toY;
        if (done) done();
        return;
    }
    // One slide serves every panel: a slide-down that is taken over ends at once, so its panel
    // is not left closing and the footer not left locked.
    if (slidingDown_ && *slidingDown_ != view.key()) {
        const std::string pending = *slidingDown_;
        slidingDown_.reset();
        closeAfterAnim(pending);
    }
    j->removeTweens(view);
    auto target = std::static_pointer_cast<platform::display::Node>(view.ptr());
    if (!slide_) slide_ = std::make_shared<Tween>(target, SLIDE_TIME, Ease::Linear);
    slide_->reset(target, SLIDE_TIME, Ease::Linear);
    slide_->animate(TweenProperty::Y, toY);
    slide_->onComplete = std::move(done);
    j->add(slide_);
}

void ViewManager::animateFromBottom(View& view, const std::vector<std::string>& waitingHide) {
    view.y = static_cast<float>(Constants::STAGE_HEIGHT);
    view.hiddenViews = waitingHide;
    const std::string key = view.key();
    startSlide(view, 0, [this, key, waitingHide] {
        // A panel taken off its layer during the slide (another popup opened over the lobby)
        // closes nothing: the lobby keeps its page and footer.
        auto panel = getView(key);
        if (panel && !panel->isOpen()) {
            panel->hiddenViews.reset();
            return;
        }
        for (const std::string& k : waitingHide) closeView(k);
    });
}

void ViewManager::animateToBottom(View& view) {
    VFooter::LOCKED = true;
    if (unlock_) {
        if (auto* j = juggler()) j->remove(*unlock_);
    }
    if (view.hiddenViews) {
        const auto keys = *view.hiddenViews;
        for (const std::string& key : keys) openView(key);
        view.hiddenViews.reset();
    }
    view.setClosing(true);
    const std::string key = view.key();
    startSlide(view, static_cast<float>(Constants::STAGE_HEIGHT), [this, key] { closeAfterAnim(key); });
    slidingDown_ = key;
}

void ViewManager::closeAfterAnim(const std::string& key) {
    if (slidingDown_ == key) slidingDown_.reset();
    auto view = getView(key);
    if (!view) return;
    view->setClosing(false);
    closeView(key);
    // Back in place for its next opening: a plain open does not move a view, so one left at the
    // bottom edge would open off screen.
    view->y = 0;
    auto* j = juggler();
    if (!j) {
        VFooter::LOCKED = false;
        return;
    }
    if (unlock_) j->remove(*unlock_);
    unlock_ = j->delayCall([] { VFooter::LOCKED = false; }, UNLOCK_DELAY);
}

void ViewManager::reopenInstead(const std::string& hidden, const std::string& instead) {
    for (auto& [key, view] : views_) {
        if (!view->hiddenViews) continue;
        for (std::string& k : *view->hiddenViews)
            if (k == hidden) k = instead;
    }
}

void ViewManager::hideView(const std::string& key) {
    if (auto view = getView(key)) view->visible = false;
}

void ViewManager::showView(const std::string& key) {
    if (auto view = getView(key)) view->visible = true;
}

void ViewManager::reset() {
    if (auto* j = juggler()) {
        if (slide_) j->remove(*slide_);
        if (unlock_) j->remove(*unlock_);
    }
    listeners_.clear();
    if (container_) container_->removeFromParent();
    if (auto root = root_.lock()) root->removeFromParent();
    views_.clear();
    classes_.clear();
    container_.reset();
    root_.reset();
    slide_.reset();
    unlock_.reset();
    slidingDown_.reset();
    initialized_ = false;
    VFooter::LOCKED = false;
}

}  // namespace okey
