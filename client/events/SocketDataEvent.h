#pragma once
// Raised by the socket once per received frame; data is the frame's text.
#include <string>
#include <string_view>
#include <utility>

#include "platform/mvc/Event.h"

namespace okey {

class SocketDataEvent : public platform::mvc::Event {
public:
    SocketDataEvent(std::string type, std::string d) : Event(std::move(type)), data(std::move(d)) {}

    std::string data;

    static constexpr std::string_view INCOMING_DATA = "incomingData";
    static constexpr std::string_view OUTGOING_DATA = "outgoingData";  // nothing raises it
};

}  // namespace okey
