#pragma once
// The reconnect reply "raa": a success restores the room, the chips and the running hand; a
// refusal gives the connection up with its reason; any other result changes nothing.
#include <functional>

#include <nlohmann/json.hpp>

#include "events/ServerResponse.h"
#include "platform/mvc/Command.h"
#include "utils/log/RLogger.h"

namespace okey {

class ReconnectRespCmd : public platform::mvc::CommandFor<ServerResponse> {
public:
    // The models a success restores besides the lobby's room: the account's chips and the game
    // model's hand (handed the whole reply, which it reads itself). The context sets them.
    struct Targets {
        std::function<void(double chips)> chips;
        std::function<void(const nlohmann::ordered_json& reply)> restoreGame;
    };
    static inline Targets targets;

    void execute() override;

private:
    static inline const RLogger logger{"ReconnectRespCmd"};
};

}  // namespace okey
