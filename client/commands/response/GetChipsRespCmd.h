#pragma once
// The chips reply: the player's chips, with the coin sound when they grew.
#include "events/ServerResponse.h"
#include "platform/mvc/Command.h"

namespace okey {

class GetChipsRespCmd : public platform::mvc::CommandFor<ServerResponse> {
public:
    void execute() override;
};

}  // namespace okey
