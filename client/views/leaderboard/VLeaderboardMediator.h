#pragma once
#include "platform/mvc/Mediator.h"
#include "views/leaderboard/VLeaderboard.h"

namespace okey {

// Slides the panel up over the page and the footer, and asks for the chip leaders.
class VLeaderboardMediator : public platform::mvc::MediatorFor<VLeaderboard> {
public:
    void onRegister() override;
    void onRemove() override;
};

}  // namespace okey
