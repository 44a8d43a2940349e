/*
 * Shows a label and a spinning clip at the bound list's position. Being added to the stage builds
 * the children once, starts the clip and calls show(); leaving the stage stops it. hide() fades
 * the whole sprite and then runs the callback. The list must be bound before the loader is added,
 * because it is looked up at that moment.
 */
#include "ui/components/ListLoader.h"

#include "constants/AppConstants.h"
#include "platform/core/Runtime.h"
#include "platform/display/Image.h"
#include "platform/display/Juggler.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Tween.h"
#include "utils/StoredTextures.h"
#include "utils/ScreenUtils.h"
#include "utils/UIUtils.h"

namespace okey {

ListLoader::ListLoader(float expWidth, float expHeight) : expWidth_(expWidth), expHeight_(expHeight) {
    connections_ += connect(platform::display::events::AddedToStage, [this](platform::core::DispatchEvent& e) {
        if (e.target() == this) onAdded();
    });
    connections_ += connect(platform::display::events::RemovedFromStage, [this](platform::core::DispatchEvent& e) {
        // loader_ is still null when no list was bound at the time of adding.
        if (e.target() != this || !loader_) return;
        loader_->stop();
        if (auto* j = juggler()) j->remove(*loader_);
    });
}

void ListLoader::onAdded() {
    auto list = bindTo_.lock();
    if (!list) return;
    if (!label_) {
        label_ = UIUtils::createImage("flat_loading", 0, 0);
        label_->name = "listLoaderLabel";
        // Centred, then raised by a third of its height: 30 high in a 300 area gives 135 - 10 =
        // 125.
        label_->setPosition((expWidth_ - label_->width()) / 2,
                            (expHeight_ - label_->height()) / 2 - label_->height() / 3);
        addChild(label_);
        std::vector<platform::display::TexturePtr> frames = StoredTextures::LOADER;
        // Falls back to a single still frame, so the clip gets at least one.
        if (frames.empty()) frames.push_back(UIUtils::texture("appleloader"));
        loader_ = std::make_shared<platform::display::MovieClip>(frames, 23.f);
        loader_->name = "listLoaderAnim";
        loader_->setWidth(du(50));
        loader_->setHeight(du(50));
        // The added half height puts the top edge on the middle line, below the label: 50 high in
        // 300 gives 125 + 25 = 150.
        loader_->setPosition((expWidth_ - loader_->width()) / 2,
                             (expHeight_ - loader_->height()) / 2 + loader_->height() / 2);
        addChild(loader_);
    }
    // Taken at each adding, since the list may have moved; later moves are not followed.
    setPosition(list->x, list->y);
    loader_->play();
    if (auto* j = juggler()) j->add(loader_);
    show();
}

void ListLoader::show() {
    // A fade still running would pull alpha down again after it is reset.
    if (auto* j = juggler()) j->removeTweens(*this);
    visible = true;
    alpha = 1;
}

void ListLoader::hide(std::function<void(const std::vector<std::any>&)> callback, std::vector<std::any> params) {
    auto* j = juggler();
    // Without a juggler nothing would advance the fade, so it ends at once and the callback runs
    // before hide() returns.
    if (!j) {
        alpha = 0;
        if (callback) callback(params);
        return;
    }
    j->removeTweens(*this);
    fade_ = std::make_shared<platform::display::Tween>(ptr(), HIDE_TIME);
    fade_->fadeTo(0);
    fade_->onComplete = [callback = std::move(callback), params = std::move(params)] {
        // Calling an empty std::function throws, and the callback is optional.
        if (callback) callback(params);
    };
    j->add(fade_);
}

}  // namespace okey
