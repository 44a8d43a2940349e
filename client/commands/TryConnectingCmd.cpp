/*
 * Branches on isConnectedToServer(), so one event leads to a single ConnectionManager call.
 */
#include "commands/TryConnectingCmd.h"

#include "net/ConnectionManager.h"

namespace okey {

void TryConnectingCmd::execute() {
    auto& cm = inject<ConnectionManager>();
    if (!cm.isConnectedToServer()) cm.connect();
    else cm.authWithFacebook();
}

}  // namespace okey
