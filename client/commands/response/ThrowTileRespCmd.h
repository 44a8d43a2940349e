#pragma once
// "throwTile" ("bab"): a throw, also the server's throw for an idle player.
#include "events/ServerResponse.h"
#include "platform/mvc/Command.h"

namespace okey {

class ThrowTileRespCmd : public platform::mvc::CommandFor<ServerResponse> {
public:
    void execute() override;
};

}  // namespace okey
