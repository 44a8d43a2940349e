#pragma once
// The screens' layers, each a plain sprite, drawn in index order.
#include <memory>
#include <vector>

#include "platform/display/Sprite.h"

namespace okey {

class View;

class ViewContainer : public platform::display::Sprite {
public:
    explicit ViewContainer(int layerCount);

    // Layers 0-2 show one view at a time; layer 3 stacks. A popup makes the page untouchable.
    void addView(int layerId, const std::shared_ptr<View>& view);
    void removeView(int layerId, View& view);
    void removeIfExists(int layerId, View& view);
    void clearLayer(int index);

    platform::display::Sprite* layer(int index) const;
    int layerCount() const { return static_cast<int>(layers_.size()); }

private:
    void updatePageTouch();

    std::vector<std::shared_ptr<platform::display::Sprite>> layers_;
};

}  // namespace okey
