/*
 * Settles a room join: success stores the answered room and announces it, a refusal picks its
 * dialog, and an unknown or missing result is only logged.
 */
#include "commands/response/JoinRoomRespCmd.h"

#include <string>

#include "constants/Results.h"
#include "events/PostEvent.h"
#include "models/Lobby.h"
#include "utils/UIUtils.h"
#include "utils/log/RLogger.h"

namespace okey {

void JoinRoomRespCmd::execute() {
    const auto& msg = event().as<JoinRoomMsg>();
    const auto result = msg.result;
    // The answered room is taken before the result is looked at, so refusals go through this step
    // as well as successes.
    Lobby& lobby = inject<Lobby>();
    // The room this reply answers, not merely the room tapped last.
    const std::int32_t answered = lobby.takeJoinAnswered();
    switch (result.value_or(-1)) {
        case 0: {
            // The lobby gets the room first, so whoever handles JOINED_ROOM finds the new id
            // there.
            lobby.setRoomId(answered);
            PostEvent joined(PostEvent::JOINED_ROOM);
            dispatch(joined);
            return;
        }
        case Results::JOIN_ROOM_ROOM_NOT_FOUND:
            UIUtils::showDialog("Oda Açık Değil", "Girmek istediğiniz oda kapanmış.", "Tamam");
            return;
        case Results::JOIN_ROOM_NOT_ENOUGH_CHIPS:
            UIUtils::notEnoughChips("Bu odaya girmek için " + UIUtils::currency(msg.roomCost) + " Çipiniz Olmalı.");
            return;
        case Results::JOIN_ROOM_MAX_USERS: UIUtils::showDialog("Oda Dolu", "Odada yer yok.", "Tamam"); return;
        // Ends here on purpose without a dialog, and without the log line below.
        case Results::JOIN_ROOM_MIN_GAMES_PLAYED: return;
        default: break;
    }
    RLogger::trace("Unknown result code: " + (result ? std::to_string(*result) : std::string("none")));
}

}  // namespace okey
