#include "commands/ConnectionMessageCmd.h"

#include "models/MessageController.h"

namespace okey {

void ConnectionMessageCmd::execute() { inject<MessageController>().redirect(event().args); }

}  // namespace okey
