#pragma once
// Where the kit opens its pop-ups (a picker's drop-down list): a container the app keeps above
// its own layers. Without one, pop-ups go on top of the stage.
#include <memory>

#include "platform/display/Sprite.h"

namespace platform::ui {

class PopupLayer {
public:
    static void setRoot(const std::shared_ptr<display::Sprite>& root);
    // The app's root if it is still alive, else the stage `forNode` is on (nullptr if none).
    static display::Sprite* rootFor(const display::Node& forNode);
};

}  // namespace platform::ui
