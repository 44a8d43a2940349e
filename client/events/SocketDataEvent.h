#pragma once
// Raised by the socket once per received frame; data is the frame's text. The text is the
// receive buffer's own bytes, not a copy: it is valid while the notice is handled, and a listener
// that keeps it copies it.
#include <string>
#include <string_view>
#include <utility>

#include "platform/mvc/Event.h"

namespace okey {

class SocketDataEvent : public platform::mvc::Event {
public:
    SocketDataEvent(std::string type, std::string_view d) : Event(std::move(type)), data(d) {}

    std::string_view data;

    static constexpr std::string_view INCOMING_DATA = "incomingData";
    static constexpr std::string_view OUTGOING_DATA = "outgoingData";  // nothing raises it
};

}  // namespace okey
