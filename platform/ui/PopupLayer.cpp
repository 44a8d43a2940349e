/*
 * Keeps one weak reference for the whole program, so the app alone owns the container; one that is
 * off the stage is passed over.
 */
#include "platform/ui/PopupLayer.h"

#include "platform/display/Stage.h"

namespace platform::ui {
namespace {
std::weak_ptr<display::Sprite>& slot() {
    static std::weak_ptr<display::Sprite> root;
    return root;
}
}  // namespace

void PopupLayer::setRoot(const std::shared_ptr<display::Sprite>& root) { slot() = root; }

display::Sprite* PopupLayer::rootFor(const display::Node& forNode) {
    if (auto r = slot().lock(); r && r->stage()) return r.get();
    return forNode.stage();
}

}  // namespace platform::ui
