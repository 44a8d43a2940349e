#pragma once
// The one touch (multitouch is off). Its target is fixed by hit test when it begins; later
// phases go to that target and bubble, wherever the finger is.
#include <optional>

#include "platform/core/EventDispatcher.h"
#include "platform/display/Geometry.h"

namespace platform::display {

class Node;

enum class TouchPhase { Began, Moved, Ended, Hover };

struct Touch {
    int id = 0;
    TouchPhase phase = TouchPhase::Began;
    Point global;          // stage units
    Point previousGlobal;  // at the previous touch event
    Node* target = nullptr;

    Point location(const Node* space) const;
    Point previousLocation(const Node* space) const;
    // Movement since the previous touch event, in `space` (nullptr: stage).
    Point movement(const Node* space = nullptr) const;
};

class TouchEvent : public core::DispatchEvent {
public:
    explicit TouchEvent(const Touch& t);
    const Touch& touch() const { return touch_; }
    // The touch if its target is `node` or beneath it and (when given) it is in `phase`.
    const Touch* getTouch(const Node* node, std::optional<TouchPhase> phase = std::nullopt) const;

private:
    Touch touch_;
};

}  // namespace platform::display
