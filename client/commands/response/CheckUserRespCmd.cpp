#include "commands/response/CheckUserRespCmd.h"

#include "constants/Results.h"
#include "net/ConnectionManager.h"
#include "net/JsonRead.h"

namespace okey {

void CheckUserRespCmd::execute() {
    auto& cm = inject<ConnectionManager>();
    if (json::integer(event().message, "result") == Results::SUCCESS) cm.authWithFacebook();
    else cm.registerWithFacebook();
}

}  // namespace okey
