/*
 * Zeroes the away time that AppActivatedCmd fills in on return, tells the connection, then clears
 * appActive.
 */
#include "commands/AppDeactivatedCmd.h"

#include "models/User.h"
#include "models/UserInfo.h"
#include "net/ConnectionManager.h"

namespace okey {

void AppDeactivatedCmd::execute() {
    inject<User>().deactiveFor = 0;
    inject<ConnectionManager>().appDeactivated();
    UserInfo::appActive = false;
}

}  // namespace okey
