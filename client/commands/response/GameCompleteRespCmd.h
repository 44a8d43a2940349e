#pragma once
// "gameComplete" ("bae"): the finish refused, or the end of the hand.
#include "events/ServerResponse.h"
#include "platform/mvc/Command.h"

namespace okey {

class GameCompleteRespCmd : public platform::mvc::CommandFor<ServerResponse> {
public:
    void execute() override;
};

}  // namespace okey
