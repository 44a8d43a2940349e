#pragma once
#include "platform/mvc/Mediator.h"
#include "ui/components/RefreshTimer.h"
#include "views/roomlist/VRoomList.h"

namespace okey {

// Asks for the rooms at once and every ten seconds while the room list is shown, joins the room
// the player taps and opens the table list once the join succeeds.
class VRoomListMediator : public platform::mvc::MediatorFor<VRoomList> {
public:
    static constexpr double ROOM_REFRESH_INTERVAL_IN_SECONDS = 10;

    void onRegister() override;
    void onRemove() override;

private:
    void joinRoom(std::int32_t roomId);

    RefreshTimer refresh_;
};

}  // namespace okey
