#include "utils/ViewManager.h"

#include "constants/Constants.h"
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
#include "ui/View.h"

namespace okey {
namespace {

const RLogger logger("ViewManager");

using platform::display::DelayedCall;
using platform::display::Ease;
using platform::display::Tween;
using platform::display::TweenProperty;
namespace events = platform::display::events;

}  // namespace

ViewManager& ViewManager::instance() {
    static ViewManager manager;
    return manager;
}

void ViewManager::useScreens(ScreenTable screens, FooterLock lockFooter) {
    screens_ = screens;
    lockFooter_ = lockFooter;
}

void ViewManager::lockFooter(bool locked) {
    if (lockFooter_) lockFooter_(locked);
}

// The layers are known from the start, so a test may give a key its stand-in before init.
ViewManager::ViewManager() {
    if (!screens_) return;
    for (const Screen& s : screens_()) layers_[s.key] = s.layer;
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
    mapScreens();
    initialized_ = true;
}

void ViewManager::mapScreens() {
    if (!screens_) return;
    for (Screen& s : screens_()) {
        layers_[s.key] = s.layer;
        classes_[s.key] = std::move(s.make);
    }
}

// Mapping a key again changes the factory only; a view already made for it stays in views_ and is
// still returned.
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
    // A factory that returns null is not remembered, so the next call tries again.
    if (!view) return nullptr;
    view->setKey(key);
    views_[key] = view;
    return view;
}

void ViewManager::openView(const std::string& key, std::any params) {
    if (!initialized_) return;
    auto view = getView(key);
    // A panel still sliding down cannot be reopened until closeAfterAnim clears the flag. The
    // parameters are set before update and addView, so the view finds the new ones when it
    // refreshes or appears.
    if (!view || view->isClosing()) return;
    view->setParams(std::move(params));
    if (view->isOpen()) view->update();
    container_->addView(layerOf(key), view);
}

// The parameters are dropped even when the view was not on its layer, so the cached view does not
// hold on to them.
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

// Empties the layers but keeps the instances in views_, so a later open reuses them.
void ViewManager::closeAllViews() {
    if (container_) {
        for (int i = 0; i < ViewLayers::COUNT; ++i) container_->clearLayer(i);
    }
    SystemUtils::collectGarbage();
}

// Moves a view to toY over SLIDE_TIME, then calls done. Without a juggler there is no animation:
// the view jumps to toY and done runs before the call returns.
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
        // The key is copied because the reset on the next line destroys the stored string.
        const std::string pending = *slidingDown_;
        slidingDown_.reset();
        closeAfterAnim(pending);
    }
    j->removeTweens(view);
    auto target = std::static_pointer_cast<platform::display::Node>(view.ptr());
    // The tween is reused, and setting onComplete below replaces the callback of the slide it
    // interrupts, which then never runs; this is why an interrupted slide-down is finished by hand
    // above.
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
    startSlide(view, 0, [this, key] {
        // A panel taken off its layer during the slide (another popup opened over the lobby)
        // closes nothing: the lobby keeps its page and footer.
        auto panel = getView(key);
        if (!panel) return;
        if (!panel->isOpen()) {
            panel->hiddenViews.reset();
            return;
        }
        // The keys as they stand now: the page beneath may have changed during the slide.
        if (!panel->hiddenViews) return;
        const std::vector<std::string> keys = *panel->hiddenViews;
        for (const std::string& k : keys) closeView(k);
    });
}

void ViewManager::animateToBottom(View& view) {
    lockFooter(true);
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
        lockFooter(false);
        return;
    }
    if (unlock_) j->remove(*unlock_);
    unlock_ = j->delayCall([] { lockFooter(false); }, UNLOCK_DELAY);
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
    lockFooter(false);
}

}  // namespace okey
