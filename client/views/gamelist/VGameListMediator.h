#pragma once
#include <cstdint>

#include "platform/mvc/Mediator.h"
#include "views/gamelist/VGameList.h"
#include "ui/components/RefreshTimer.h"

namespace okey {

// Asks for the tables of the room taken at opening, at once and every ten seconds while the
// page is shown; joins a waiting table and leaves the room.
class VGameListMediator : public platform::mvc::MediatorFor<VGameList> {
public:
    static constexpr double GAME_REFRESH_INTERVAL_IN_SECONDS = 10;

    void onRegister() override;
    void onRemove() override;

private:
    void joinGame(std::int64_t gameId);
    void leaveRoom();

    RefreshTimer refresh_;
};

}  // namespace okey
