#pragma once
// The root's own notice that loading is complete. It is raised on the root node, not on the bus.
#include <string>
#include <utility>

#include "platform/core/EventDispatcher.h"

namespace okey {

class ViewEvent : public platform::core::DispatchEvent {
public:
    static constexpr const char* ROOT_CREATED = "rootCreated";

    explicit ViewEvent(std::string type, bool bubbles = false) : DispatchEvent(std::move(type), bubbles) {}
};

}  // namespace okey
