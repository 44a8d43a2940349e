/*
 * A further event while the overlay is up finds isOpen true and does nothing.
 */
#include "commands/NetworkLostCmd.h"

#include "constants/ViewKeys.h"
#include "utils/ViewManager.h"

namespace okey {

void NetworkLostCmd::execute() {
    auto& views = ViewManager::instance();
    if (!views.isOpen(ViewKeys::NETWORK_LOST)) views.openView(ViewKeys::NETWORK_LOST);
}

}  // namespace okey
