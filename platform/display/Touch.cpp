/*
 * Converts the touch's stage points into a node's own space and tells whether the touch landed on
 * a node or beneath it.
 */
#include "platform/display/Touch.h"

#include "platform/display/Node.h"
#include "platform/display/Sprite.h"

namespace platform::display {

Point Touch::location(const Node* space) const { return space ? space->globalToLocal(global) : global; }
Point Touch::previousLocation(const Node* space) const {
    return space ? space->globalToLocal(previousGlobal) : previousGlobal;
}
// Both points go through the node's present transform, so a node that moved between the two events
// adds nothing to the result.
Point Touch::movement(const Node* space) const { return location(space) - previousLocation(space); }

TouchEvent::TouchEvent(const Touch& t) : DispatchEvent(std::string(events::Touch), true), touch_(t) {}

const Touch* TouchEvent::getTouch(const Node* node, std::optional<TouchPhase> phase) const {
    if (phase && touch_.phase != *phase) return nullptr;
    // The walk ends before a null is compared, so a null node never matches.
    for (const Node* n = touch_.target; n; n = n->parent())
        if (n == node) return &touch_;
    return nullptr;
}

}  // namespace platform::display
