/*
 * Every result other than Results::SUCCESS, errors included, takes the registration branch.
 */
#include "commands/response/CheckUserRespCmd.h"

#include "constants/Results.h"
#include "net/ConnectionManager.h"

namespace okey {

void CheckUserRespCmd::execute() {
    auto& cm = inject<ConnectionManager>();
    if (event().as<ResultMsg>().result == Results::SUCCESS) cm.authWithFacebook();
    else cm.registerWithFacebook();
}

}  // namespace okey
