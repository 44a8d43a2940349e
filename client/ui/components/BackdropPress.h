#pragma once
// A press on a modal backdrop: a touch that began on it runs the action when it ends, wherever it
// ends; a touch that began on the panel above and ends on the backdrop does nothing.
#include <functional>

#include "platform/core/Signal.h"

namespace platform::display {
class Node;
}

namespace okey {

class BackdropPress {
public:
    // Listens on node until the connection ends.
    [[nodiscard]] platform::core::Connection attach(platform::display::Node& node, std::function<void()> action);
    // Forgets a touch under way, for a view that leaves the stage in the middle of one.
    void reset() { pressed_ = false; }

private:
    bool pressed_ = false;
};

}  // namespace okey
