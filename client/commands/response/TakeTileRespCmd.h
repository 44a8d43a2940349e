#pragma once
// "takeTile" ("baa"): a take, the taker's reply or the push to the others.
#include "events/ServerResponse.h"
#include "platform/mvc/Command.h"

namespace okey {

class TakeTileRespCmd : public platform::mvc::CommandFor<ServerResponse> {
public:
    void execute() override;
};

}  // namespace okey
