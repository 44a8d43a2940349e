#pragma once
// The connection's bus event: "incomingMessage" carries one decoded server message in args,
// which the router takes over (args is empty after its command ran).
#include <string>
#include <string_view>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/mvc/Event.h"

namespace okey {

class ConnectionEvent : public platform::mvc::Event {
public:
    explicit ConnectionEvent(std::string type, nlohmann::ordered_json a = {})
        : Event(std::move(type)), args(std::move(a)) {}

    nlohmann::ordered_json args;

    static constexpr std::string_view INCOMING_MESSAGE = "incomingMessage";
};

}  // namespace okey
