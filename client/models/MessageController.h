#pragma once
// The router: turns each decoded incoming message into a ServerResponse on the bus whose type
// names the operation, by the code in its "k". A few codes are handled here.
#include <cstdint>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/mvc/EventBus.h"
#include "platform/mvc/Injector.h"

namespace okey {

class MessageController {
public:
    using Json = nlohmann::ordered_json;

    enum class Kind : std::uint8_t {
        Response,      // a ServerResponse of `type`
        LeftRoom,      // the post event "leftRoom"
        FeedbackSent,  // the post event "feedbackSent" carrying the result
        Profile,       // the profile card, on result 0
        Ignored,       // nothing, without a trace
        Unhandled,     // traced and dropped
    };
    struct Route {
        Kind kind = Kind::Unhandled;
        std::string_view type;
    };

    // What an incoming code leads to; codes compare exactly.
    static Route routeOf(std::string_view code);
    // Every code that has a route, in table order.
    static const std::vector<std::string_view>& codes();

    explicit MessageController(platform::mvc::Injector& injector) : injector_(injector) {}

    // Takes the message over: a response event carries it on without a copy.
    void redirect(Json message);

private:
    platform::mvc::EventBus& bus();

    platform::mvc::Injector& injector_;
    std::vector<platform::mvc::EventBus::Channel> channels_;  // by table row, found on first use
};

}  // namespace okey
