/*
 * Turns a touch's begin and end on a node into one action, remembering in pressed_ that the touch
 * began there.
 */
#include "ui/components/BackdropPress.h"

#include <utility>

#include "platform/display/Node.h"
#include "platform/display/Touch.h"

namespace okey {

// The listener captures this, so the object must outlive the returned connection.
platform::core::Connection BackdropPress::attach(platform::display::Node& node, std::function<void()> action) {
    using platform::display::TouchPhase;
    return node.connect(platform::display::events::Touch,
                        [this, action = std::move(action)](platform::core::DispatchEvent& e) {
                            const auto* te = dynamic_cast<platform::display::TouchEvent*>(&e);
                            if (!te) return;
                            if (te->touch().phase == TouchPhase::Began) pressed_ = true;
                            if (te->touch().phase == TouchPhase::Ended && pressed_) {
                                // Cleared before the action runs, so an event dispatched from
                                // inside it finds no press pending.
                                pressed_ = false;
                                action();
                            }
                        });
}

}  // namespace okey
