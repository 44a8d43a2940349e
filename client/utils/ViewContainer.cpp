#include "utils/ViewContainer.h"

#include "constants/ViewLayers.h"
#include "ui/View.h"

namespace okey {

using platform::display::Sprite;

ViewContainer::ViewContainer(int layerCount) {
    for (int i = 0; i < layerCount; ++i) {
        auto layer = std::make_shared<Sprite>();
        layer->name = "layer" + std::to_string(i);
        layers_.push_back(layer);
        addChild(layer);
    }
}

Sprite* ViewContainer::layer(int index) const {
    if (index < 0 || index >= layerCount()) return nullptr;
    return layers_[static_cast<std::size_t>(index)].get();
}

void ViewContainer::updatePageTouch() {
    Sprite* page = layer(ViewLayers::PAGE);
    Sprite* popup = layer(ViewLayers::POPUP);
    if (page && popup) page->touchable = popup->numChildren() == 0;
}

void ViewContainer::addView(int layerId, const std::shared_ptr<View>& view) {
    Sprite* target = layer(layerId);
    if (!target || !view) return;
    // Removed and added back within the same call, an open view keeps its mediator.
    if (layerId != ViewLayers::NON_CLOSING) clearLayer(layerId);
    // Clearing the popup layer has just made the page touchable again, so it is switched off after
    // that step, not before.
    if (layerId == ViewLayers::POPUP) {
        if (Sprite* page = layer(ViewLayers::PAGE)) page->touchable = false;
    }
    if (target->childIndex(*view) >= 0) view->update();
    target->addChild(view);
}

void ViewContainer::removeView(int layerId, View& view) {
    Sprite* target = layer(layerId);
    // A view that is not on this layer is left alone, even if another layer holds it.
    if (!target || target->childIndex(view) < 0) return;
    target->removeChild(view);
    if (layerId == ViewLayers::POPUP) updatePageTouch();
}

void ViewContainer::removeIfExists(int layerId, View& view) { removeView(layerId, view); }

void ViewContainer::clearLayer(int index) {
    Sprite* target = layer(index);
    if (!target) return;
    target->removeChildren();
    if (index == ViewLayers::POPUP) updatePageTouch();
}

}  // namespace okey
