/*
 * Brings the client back after a reconnect reply. The switch deals with the outcomes other than
 * success and returns, so the code after it runs for success alone. There ConnectionManager is
 * told first, then the listeners, and the models are updated last.
 */
#include "commands/response/ReconnectRespCmd.h"

#include "constants/Results.h"
#include "events/PostEvent.h"
#include "models/GameManager.h"
#include "models/Lobby.h"
#include "models/User.h"
#include "net/ConnectionManager.h"
#include "net/ShutdownReasons.h"

namespace okey {

void ReconnectRespCmd::execute() {
    const auto& m = event().as<ReconnectMsg>();
    auto& cm = inject<ConnectionManager>();
    const auto result = m.result;
    if (!result) {
        RLogger::trace("Reconnect reply without a result");
        return;
    }
    switch (*result) {
        case Results::SUCCESS: break;
        case Results::RETRY_CONNECT_AUTH_FAILURE: cm.shutdown(ShutdownReasons::USER_AUTH_ERROR); return;
        case Results::RETRY_CONNECT_USER_TIMED_OUT: cm.shutdown(ShutdownReasons::USER_TIMED_OUT); return;
        case Results::RETRY_CONNECT_USER_BANNED: cm.shutdown(ShutdownReasons::USER_BANNED); return;
        case Results::RETRY_CONNECT_USER_NOT_FOUND: cm.shutdown(ShutdownReasons::USER_NOT_FOUND); return;
        case Results::RETRY_CONNECT_MULTIPLE_CONNECTION: cm.shutdown(ShutdownReasons::MULTIPLE_CONNECTION); return;
        default: return;
    }
    cm.reconnectSuccessful();
    PostEvent restored(PostEvent::CONNECTION_RESTORED);
    // Sent before the models below change, so a listener that runs at once still reads the old
    // room and chips.
    dispatch(restored);
    // Each part is optional: a missing one leaves its model untouched.
    if (m.roomId) inject<Lobby>().setRoomId(*m.roomId);
    if (m.chips) inject<User>().setChips(*m.chips);
    if (m.game) inject<GameManager>().restoreGame(*m.game);
}

}  // namespace okey
