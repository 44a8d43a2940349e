#pragma once
// The root's own notice that loading is complete. It is raised on the root node, not on the bus.
#include <string>
#include <utility>

#include "platform/mvc/Event.h"

namespace okey {

class ViewEvent : public platform::mvc::Event {
public:
    static constexpr const char* ROOT_CREATED = "rootCreated";

    explicit ViewEvent(std::string type, bool bubbles = false)
        : Event(std::move(type)), bubbles(bubbles) {}

    bool bubbles = false;
};

}  // namespace okey
