#pragma once
// The screens by key: each view key's class and layer, handed to the view manager, which knows
// no screen by name. Beside the mediator map, which gives each class its mediator.
#include <vector>

#include "utils/ViewManager.h"

namespace okey {

class ViewMap {
public:
    ViewMap() = delete;

    // The 24 keys in mapping order, with their classes and layers.
    static std::vector<ViewManager::Screen> screens();
    // Gives the view manager the screens and the footer's lock; before the root's init.
    static void install();
};

}  // namespace okey
