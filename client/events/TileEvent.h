#pragma once
// A tile's take gestures, raised on the deck's offered tile itself: not bubbling, no data.
#include <string>

#include "platform/core/EventDispatcher.h"

namespace okey {

class TileEvent : public platform::core::DispatchEvent {
public:
    static constexpr const char* TAKE_STARTED = "takeStarted";
    static constexpr const char* TAKE_ENDED = "takeEnded";

    explicit TileEvent(std::string type) : DispatchEvent(std::move(type), false) {}
};

}  // namespace okey
