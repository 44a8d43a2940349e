#include "commands/ConnectionMessageCmd.h"

#include <utility>

#include "models/MessageController.h"

namespace okey {

// The router is the message's one reader: it takes it over.
void ConnectionMessageCmd::execute() { inject<MessageController>().redirect(std::move(event().args)); }

}  // namespace okey
